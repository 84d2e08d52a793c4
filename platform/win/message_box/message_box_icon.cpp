/*
 * Draws the message box icons from filled boxes and one line of text. DrawMessageBoxIcon asks
 * MessageBoxIconSize for the side, lays down a disc with FillDisc, then puts a cross or a glyph
 * over it, so the order of the calls is the stacking order. Coordinates grow upwards from the
 * bottom-left corner of the square.
 */
#include "platform/win/message_box/message_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/win/controls/control_paint.h"

namespace win {

using controls::DrawTextLine;
using controls::FillBox;
using controls::LineMetrics;
using controls::TextLineMetrics;
using controls::TextWidth;

namespace {

// A disc filled row by row, centred in the square.
void FillDisc(HPS hps, LONG x, LONG y, LONG size, COLOR color) {
  const double radius = size / 2.0;
  for (LONG row = 0; row < size; ++row) {
    // Measured from the middle of the pixel row, so the disc is symmetrical. With size 32, row 0
    // gives dy -15.5 and half about 3.97, which fills columns 12 to 19.
    const double dy = row + 0.5 - radius;
    const double half = std::sqrt(std::max(radius * radius - dy * dy, 0.0));
    const LONG from = static_cast<LONG>(std::lround(radius - half));
    const LONG to = static_cast<LONG>(std::lround(radius + half));
    FillBox(hps, x + from, y + row, x + to, y + row + 1, color);
  }
}

// Two thick diagonals across the middle of the square.
void DrawCross(HPS hps, LONG x, LONG y, LONG size, COLOR color) {
  const LONG inset = size / 4;
  const LONG thickness = std::max<LONG>(size / 10, 2);
  for (LONG i = inset; i < size - inset; ++i) {
    // The two halves add up to the thickness even when it is odd: 3 covers one row below i, row i
    // and one above.
    FillBox(hps, x + i, y + i - thickness / 2, x + i + 1, y + i + (thickness + 1) / 2, color);
    const LONG j = size - 1 - i;
    FillBox(hps, x + i, y + j - thickness / 2, x + i + 1, y + j + (thickness + 1) / 2, color);
  }
}

void DrawGlyph(HPS hps, const char* glyph, LONG x, LONG y, LONG size, COLOR color, COLOR background) {
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG width = TextWidth(hps, glyph);
  // The y passed is the upper edge of a centred line: size 32 and height 16 give y + 24.
  DrawTextLine(hps, glyph, x + (size - width) / 2, y + (size + metrics.height) / 2, color, background);
}

}  // namespace

LONG MessageBoxIconSize() {
  const LONG size = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
  return size > 0 ? size : 32;
}

void DrawMessageBoxIcon(HPS hps, MessageBoxIcon icon, LONG x, LONG y, COLOR) {
  const LONG size = MessageBoxIconSize();
  switch (icon) {
    case MessageBoxIcon::None:
      return;
    case MessageBoxIcon::Hand:
      FillDisc(hps, x, y, size, CLR_DARKRED);
      // Smaller by one pixel on each side, which leaves the dark disc showing as a rim.
      FillDisc(hps, x + 1, y + 1, size - 2, CLR_RED);
      DrawCross(hps, x, y, size, CLR_WHITE);
      return;
    case MessageBoxIcon::Question:
      FillDisc(hps, x, y, size, CLR_BLUE);
      DrawGlyph(hps, "?", x, y, size, CLR_WHITE, CLR_BLUE);
      return;
    case MessageBoxIcon::Exclamation:
      FillDisc(hps, x, y, size, CLR_YELLOW);
      DrawGlyph(hps, "!", x, y, size, CLR_BLACK, CLR_YELLOW);
      return;
    case MessageBoxIcon::Asterisk:
      FillDisc(hps, x, y, size, CLR_BLUE);
      DrawGlyph(hps, "i", x, y, size, CLR_WHITE, CLR_BLUE);
      return;
  }
}

}  // namespace win
