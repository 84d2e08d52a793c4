// Drawing helpers shared by the controls: filled and bevelled boxes, and
// single lines of text in the system font placed by their measured extent.
// Everything draws at once through the given presentation space, in window
// coordinates (y up).
#pragma once

#include <string>

#include "pm/gpi.h"
#include "pm/win.h"

namespace controls {

// The colours of the controls (indexes of the default colour table).
inline constexpr COLOR kFaceColor = CLR_PALEGRAY;
inline constexpr COLOR kLightColor = CLR_WHITE;
inline constexpr COLOR kShadowColor = CLR_DARKGRAY;
inline constexpr COLOR kTextColor = CLR_BLACK;
inline constexpr COLOR kDisabledTextColor = CLR_DARKGRAY;
inline constexpr COLOR kHighlightColor = CLR_DARKBLUE;
inline constexpr COLOR kHighlightTextColor = CLR_WHITE;

void FillBox(HPS hps, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop, COLOR color);
void FillBox(HPS hps, const RECTL& box, COLOR color);
// The width and height of a border line: one pixel at 96 dpi, more at
// higher resolutions (SV_CXBORDER, SV_CYBORDER).
SIZEL BorderSize();
// A size of the controls' own drawing (a mark, a gap) given in pixels at
// 96 dpi, at the display's vertical resolution, as the fonts and the
// system values grow with it.
LONG ScaledToDisplay(LONG pixelsAt96);
// A border-line outline just inside the box.
void OutlineBox(HPS hps, const RECTL& box, COLOR color);
// A raised (or, when pressed, sunken) face: light top-left edge, shadow
// bottom-right edge, the face colour inside.
void DrawBevel(HPS hps, const RECTL& box, bool pressed);

// The system font's line height and descender in this presentation space.
struct LineMetrics {
  LONG height = 1;
  LONG descender = 0;
};
LineMetrics TextLineMetrics(HPS hps);

// Width of a text drawn on one line.
LONG TextWidth(HPS hps, const std::string& text);

// Draws one line of text whose top edge is at yTop, from x.
void DrawTextLine(HPS hps, const std::string& text, LONG x, LONG yTop, COLOR color, COLOR background);

// A text with "~" before its mnemonic letter: the letter is shown
// underlined and the tilde is not shown.
struct MnemonicText {
  std::string shown;
  int mnemonic = -1;  // index into shown, -1 for none
};
MnemonicText ParseMnemonic(const std::string& text);

// Draws the text and underlines its mnemonic letter.
void DrawMnemonicLine(HPS hps, const MnemonicText& text, LONG x, LONG yTop, COLOR color,
                      COLOR background);

}  // namespace controls
