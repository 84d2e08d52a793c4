/*
 * Builds printer lines by formatting each as a plain dump line, then swapping its character cells
 * for UTF-8 text from DecodeCharColumn.
 */
#include "engine/charset_lines.h"

#include <algorithm>

#include "engine/dump_line.h"

void AppendPrinterLinesIn(Charset set, std::span<const uint8_t> bytes, size_t before, size_t count, uint64_t offset,
                          const DumpLayout& layout, std::string& out) {
  char cells[kMaxLineCells];
  for (size_t done = 0; done < count; done += kLineBytes) {
    const size_t n = std::min<size_t>(kLineBytes, count - done);
    const size_t at = before + done;
    FormatDumpLine(bytes.data() + at, static_cast<USHORT>(n), cells, offset + done, layout);
    // Up to three bytes on either side let a four-byte character that crosses the line's edge be
    // decoded. With at = 16, n = 16 and enough bytes, the span covers 13 to 34.
    const size_t from = std::min<size_t>(at, 3);
    const size_t upTo = std::min(bytes.size(), at + n + 3);
    const auto chars = DecodeCharColumn(set, {bytes.subspan(at - from, upTo - (at - from)), from, n, offset + done});
    out.append(cells, static_cast<size_t>(layout.charStart));
    for (size_t i = 0; i < n; ++i) {
      switch (chars[i].kind) {
        case CellKind::Character: out += Utf8Text(chars[i].codePoint); break;
        case CellKind::Continuation: out += Utf8Text(kContinuationMark); break;
        case CellKind::NonPrintable: out += '.'; break;
      }
    }
    // Resumes after the n cells replaced above, so a short last line keeps its padding.
    out.append(cells + layout.charStart + n, static_cast<size_t>(layout.lineCells - layout.charStart) - n);
    out += "\n\r";
  }
}
