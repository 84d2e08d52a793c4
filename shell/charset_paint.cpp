#include "shell/charset_paint.h"

#include <algorithm>

#include "engine/byte_source.h"
#include "engine/charsets.h"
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

DecodedLine DecodeLineCells(HPS hps, ScreenLine& line, const BYTE* buffer, USHORT count, uint64_t offset) {
  const Charset set = charsetChoice.set;
  std::array<CharCell, 16> cells{};
  if (IsSingleByte(set)) {
    cells = DecodeCharColumn(set, {{buffer, count}, 0, count, offset});
  } else {
    const Context c = ReadContext(buffer, count, offset);
    cells = DecodeCharColumn(set, {{c.bytes.data(), c.size}, c.before, count, offset});
  }
  const int charStart = viewState.layout.charStart;
  DecodedLine decoded;
  decoded.start.reserve(static_cast<size_t>(line.cells) + 1);
  for (int i = 0; i < line.cells; ++i) {
    decoded.start.push_back(decoded.text.size());
    const int byte = i - charStart;
    if (byte < 0 || byte >= count) {
      decoded.text += line.chars[i];
      continue;
    }
    const CharCell& cell = cells[static_cast<size_t>(byte)];
    const bool drawn = cell.kind == CellKind::Character && FaceDraws(hps, cell.codePoint);
    if (cell.kind == CellKind::Continuation) {
      decoded.text += Utf8Text(kContinuationMark);
    } else {
      decoded.text += drawn ? Utf8Text(cell.codePoint) : std::string(".");
    }
    line.classes[i] = drawn || cell.kind == CellKind::Continuation ? CellClass::kPrintable : CellClass::kNonPrintable;
  }
  decoded.start.push_back(decoded.text.size());
  return decoded;
}

std::vector<LONG> CellAdvances(const DecodedLine& decoded, int first, int count, LONG cellWidth) {
  std::vector<LONG> advances;
  for (int i = first; i < first + count; ++i) {
    const size_t bytes = decoded.start[static_cast<size_t>(i) + 1] - decoded.start[static_cast<size_t>(i)];
    advances.push_back(cellWidth);
    advances.insert(advances.end(), bytes - 1, 0);
  }
  return advances;
}
