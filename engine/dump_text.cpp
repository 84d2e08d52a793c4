/*
 * Renders the lines in view as one string and maps byte offsets of the file to positions in it.
 * Every line takes lineCells + 1 characters, its "\n" included, so positions are computed, not
 * searched for; the text and the spans must keep to that same length.
 */
#include "engine/dump_text.h"

#include <algorithm>
#include <cstdio>

#include "engine/dump_line.h"

namespace {

std::string Hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

// The text offset of a byte's hex pair, and of the cell after its
// character, when the byte is in view.
struct Cells {
  LONG hex;
  LONG afterChar;
};

Cells CellsOf(const DumpView& view, uint64_t offset, LONG lineLength) {
  const LONG line = static_cast<LONG>(offset / kLineBytes - view.topLine);
  const int column = static_cast<int>(offset % kLineBytes);
  return {line * lineLength + view.layout.HexCell(column), line * lineLength + view.layout.CharCell(column) + 1};
}

}  // namespace

std::string DescribeCursorByte(uint64_t offset, uint64_t fileSize, const BYTE* byte) {
  std::string words = "offset " + Hex(offset);
  if (offset >= fileSize || byte == nullptr) return words + ", end of file";
  words += ", byte " + Hex(*byte);
  // Tested first because IsPrintableByte accepts 0x20 too, and a bare blank would tell the
  // listener nothing.
  if (*byte == 0x20) return words + ", space";
  if (IsPrintableByte(*byte)) words += std::string(", ") + static_cast<char>(*byte);
  return words;
}

DumpText DescribeDump(const DumpView& view, const BYTE* bytes, size_t count) {
  DumpText out;
  const LONG lineLength = view.layout.lineCells + 1;  // with its "\n"
  // A negative line count becomes 0, and a partial line counts as a whole one: 17 bytes make 2
  // lines, the second with n = 1.
  const size_t lines = std::min<size_t>(static_cast<size_t>(std::max(view.lines, 0)),
                                        (count + kLineBytes - 1) / kLineBytes);
  out.text.reserve(lines * static_cast<size_t>(lineLength));
  char cells[kMaxLineCells];
  for (size_t i = 0; i < lines; ++i) {
    const size_t at = i * kLineBytes;
    const USHORT n = static_cast<USHORT>(std::min<size_t>(kLineBytes, count - at));
    std::fill(cells, cells + view.layout.lineCells, ' ');
    FormatDumpLine(bytes + at, n, cells, (view.topLine + i) * kLineBytes, view.layout);
    out.text.append(cells, static_cast<size_t>(view.layout.lineCells));
    out.text += '\n';
  }
  const uint64_t first = view.topLine * kLineBytes;
  const uint64_t end = first + lines * kLineBytes;
  // The range runs to the end of the last line, not of the bytes, so a cursor just past a partial
  // line's last byte still gets a caret.
  if (view.cursor >= first && view.cursor < end) out.caret = CellsOf(view, view.cursor, lineLength).hex;
  else if (lines == 0) out.caret = 0;  // an empty file
  const BYTE* cursorByte = view.cursor >= first && view.cursor - first < count ? bytes + (view.cursor - first) : nullptr;
  out.description = DescribeCursorByte(view.cursor, view.fileSize, cursorByte);
  if (view.selected && view.selection.last >= first && view.selection.first < first + count) {
    const uint64_t from = std::max(view.selection.first, first);
    // selection.last is inclusive, hence the - 1 here; afterChar then makes the end exclusive.
    const uint64_t to = std::min(view.selection.last, first + count - 1);
    out.selectionStart = CellsOf(view, from, lineLength).hex;
    out.selectionEnd = CellsOf(view, to, lineLength).afterChar;
  }
  return out;
}

// Runs stop at the line's end, so one crossing it gives spans on both lines. `marked` can be asked
// twice about the byte after a run and must answer the same.
std::vector<TextSpan> MarkedSpans(const DumpView& view, size_t count, const std::function<bool(size_t)>& marked) {
  std::vector<TextSpan> spans;
  const LONG lineLength = view.layout.lineCells + 1;
  const size_t lines = std::min<size_t>(static_cast<size_t>(std::max(view.lines, 0)),
                                        (count + kLineBytes - 1) / kLineBytes);
  for (size_t line = 0; line < lines; ++line) {
    const size_t first = line * kLineBytes;
    const size_t end = std::min(first + kLineBytes, count);
    const LONG base = static_cast<LONG>(line) * lineLength;
    // The line's hex pairs come before its characters.
    std::vector<TextSpan> chars;
    for (size_t at = first; at < end; ++at) {
      if (!marked(at)) continue;
      size_t last = at;
      while (last + 1 < end && marked(last + 1)) ++last;
      const int from = static_cast<int>(at - first), to = static_cast<int>(last - first);
      // The + 2 takes in the last pair's digits but not the blank behind. Columns 2 to 4 of the
      // first narrow line give 16 to 24, and 61 to 64 for the characters.
      spans.push_back({base + view.layout.HexCell(from), base + view.layout.HexCell(to) + 2});
      chars.push_back({base + view.layout.CharCell(from), base + view.layout.CharCell(to) + 1});
      at = last;
    }
    spans.insert(spans.end(), chars.begin(), chars.end());
  }
  return spans;
}

std::vector<TextSpan> DifferingSpans(const DumpView& view, const BYTE* bytes, size_t count, const BYTE* other,
                                     size_t otherCount) {
  // The length test comes first, so `other` is not read past its end.
  return MarkedSpans(view, count, [&](size_t at) { return at >= otherCount || bytes[at] != other[at]; });
}
