#include "shell/charset_paint.h"

#include <algorithm>

#include "engine/byte_source.h"
#include "engine/charsets.h"
#include "engine/value_decoding.h"
#include "engine/view_state.h"
#include "engine/charset_choice.h"
#include "shell/charset_commands.h"

namespace {

// The line's bytes with up to three of the file's bytes on either side,
// which a character of several bytes may need.  The reads move the file
// pointer, which is put back after the line for the next line's read.
struct Context {
  std::array<BYTE, 3 + kLineBytes + 3> bytes{};
  size_t before = 0;
  size_t size = 0;
};

Context ReadContext(const BYTE* buffer, USHORT count, uint64_t offset) {
  Context c;
  c.before = static_cast<size_t>(std::min<uint64_t>(offset, 3));
  if (c.before > 0) c.before = shownBytes.Read(offset - c.before, c.bytes.data(), c.before).got == c.before ? c.before : 0;
  std::copy(buffer, buffer + count, c.bytes.begin() + static_cast<long>(c.before));
  size_t after = 0;
  if (count == kLineBytes) after = shownBytes.Read(offset + count, c.bytes.data() + c.before + count, 3).got;
  c.size = c.before + count + after;
  // The dump's line reads go on where this line ended.
  shownBytes.MoveTo(offset + count);
  return c;
}

}  // namespace

void DecodeLineCells(HPS hps, ScreenLine& line, const BYTE* buffer, USHORT count, uint64_t offset, LONG cellWidth,
                     DecodedLine& decoded) {
  const Charset set = charsetChoice.set;
  std::array<CharCell, 16> cells{};
  if (IsSingleByte(set)) {
    cells = DecodeCharColumn(set, {{buffer, count}, 0, count, offset});
  } else {
    const Context c = ReadContext(buffer, count, offset);
    cells = DecodeCharColumn(set, {{c.bytes.data(), c.size}, c.before, count, offset});
  }
  const int charStart = viewState.layout.charStart;
  uint16_t size = 0;
  auto put = [&](char32_t c) {
    char utf8[4];
    const size_t n = EncodeUtf8(c, utf8);
    decoded.advances[size] = cellWidth;
    for (size_t k = 0; k < n; ++k) {
      decoded.text[size] = utf8[k];
      if (k > 0) decoded.advances[size] = 0;
      ++size;
    }
  };
  for (int i = 0; i < line.cells; ++i) {
    decoded.start[static_cast<size_t>(i)] = size;
    const int byte = i - charStart;
    if (byte < 0 || byte >= count) {
      decoded.text[size] = line.chars[i];
      decoded.advances[size++] = cellWidth;
      continue;
    }
    const CharCell& cell = cells[static_cast<size_t>(byte)];
    const bool drawn = cell.kind == CellKind::Character && FaceDraws(hps, cell.codePoint);
    put(cell.kind == CellKind::Continuation ? kContinuationMark : drawn ? cell.codePoint : U'.');
    line.classes[i] = drawn || cell.kind == CellKind::Continuation ? CellClass::kPrintable : CellClass::kNonPrintable;
  }
  decoded.start[static_cast<size_t>(line.cells)] = size;
}
