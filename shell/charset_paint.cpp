/*
 * Turns a screen line into UTF-8 text with per-byte advances, so that characters of several bytes
 * still fill one cell each.
 */
#include "shell/charset_paint.h"

#include <algorithm>

#include "engine/charsets.h"
#include "engine/value_decoding.h"
#include "engine/view_state.h"
#include "engine/charset_choice.h"
#include "shell/charset_commands.h"

bool LinesNeedContext() { return charsetChoice.set != Charset::Dump && !IsSingleByte(charsetChoice.set); }

void DecodeLineCells(HPS hps, ScreenLine& line, const LineBytes& bytes, LONG cellWidth, DecodedLine& decoded) {
  const auto count = static_cast<int>(bytes.count);
  // The line with the context it was read with (none for a set of one
  // byte a character).
  const std::array<CharCell, 16> cells = DecodeCharColumn(charsetChoice.set, bytes);
  const int charStart = viewState.layout.charStart;
  uint16_t size = 0;
  // Appends one character: its first byte advances by the cell and the rest by 0. Three bytes put
  // at size 10 fill 10 to 12, and the next cell starts at 13.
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
    // Cells outside the character column, or past the bytes of a short line, keep their character.
    if (byte < 0 || byte >= count) {
      decoded.text[size] = line.chars[i];
      decoded.advances[size++] = cellWidth;
      continue;
    }
    const CharCell& cell = cells[static_cast<size_t>(byte)];
    const bool drawn = cell.kind == CellKind::Character && FaceDraws(hps, cell.codePoint);
    // A continuation cell shows its mark without asking the face; anything else that cannot be
    // drawn becomes a dot.
    put(cell.kind == CellKind::Continuation ? kContinuationMark : drawn ? cell.codePoint : U'.');
    line.classes[i] = drawn || cell.kind == CellKind::Continuation ? CellClass::kPrintable : CellClass::kNonPrintable;
  }
  // Closes the last cell, whose text ends where the next would start.
  decoded.start[static_cast<size_t>(line.cells)] = size;
}
