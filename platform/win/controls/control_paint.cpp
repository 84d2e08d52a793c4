/*
 * Draws boxes, bevels and single text lines for the controls, and measures text with the same
 * WinDrawText call that draws it. The outline, the bevel and the mnemonic's underline are all
 * built from FillBox, so its rule for empty boxes holds for each of them. Sizes come from the
 * display or the system values on each call and are not kept here.
 */
#include "platform/win/controls/control_paint.h"

#include <algorithm>

#include "platform/display/display.h"

namespace controls {

namespace {
// A text extent wider and taller than any control.
constexpr LONG kFarAway = 30000;
}  // namespace

void FillBox(HPS hps, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop, COLOR color) {
  // A box with no area or with crossed edges draws nothing, so callers may clip the edges one by
  // one without checking the outcome.
  if (xLeft >= xRight || yBottom >= yTop) return;
  RECTL box{xLeft, yBottom, xRight, yTop};
  WinFillRect(hps, &box, color);
}

void FillBox(HPS hps, const RECTL& box, COLOR color) {
  FillBox(hps, box.xLeft, box.yBottom, box.xRight, box.yTop, color);
}

SIZEL BorderSize() {
  // At least one pixel, so that a system value of 0 does not make borders vanish.
  return {std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER), 1),
          std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER), 1)};
}

LONG ScaledToDisplay(LONG pixelsAt96) {
  const display::Display* d = display::CurrentDisplay();
  const int dpi = d != nullptr ? d->Dpi().y : 96;
  // Adding 48 rounds to the nearest pixel: 3 at 120 dpi gives (360 + 48) / 96 = 4. Below 96 dpi,
  // or without a display, the size stays as given.
  return dpi > 96 ? (pixelsAt96 * dpi + 48) / 96 : pixelsAt96;
}

void OutlineBox(HPS hps, const RECTL& box, COLOR color) {
  const SIZEL b = BorderSize();
  FillBox(hps, box.xLeft, box.yTop - b.cy, box.xRight, box.yTop, color);
  FillBox(hps, box.xLeft, box.yBottom, box.xRight, box.yBottom + b.cy, color);
  FillBox(hps, box.xLeft, box.yBottom, box.xLeft + b.cx, box.yTop, color);
  FillBox(hps, box.xRight - b.cx, box.yBottom, box.xRight, box.yTop, color);
}

void DrawBevel(HPS hps, const RECTL& box, bool pressed) {
  FillBox(hps, box, kFaceColor);
  const COLOR topLeft = pressed ? kShadowColor : kLightColor;
  const COLOR bottomRight = pressed ? kLightColor : kShadowColor;
  const SIZEL b = BorderSize();
  // The bottom and right edges are filled last, so the two corners they share with the left and
  // top edges take their colour.
  FillBox(hps, box.xLeft, box.yTop - b.cy, box.xRight, box.yTop, topLeft);
  FillBox(hps, box.xLeft, box.yBottom, box.xLeft + b.cx, box.yTop, topLeft);
  FillBox(hps, box.xLeft, box.yBottom, box.xRight, box.yBottom + b.cy, bottomRight);
  FillBox(hps, box.xRight - b.cx, box.yBottom, box.xRight, box.yTop, bottomRight);
}

LineMetrics TextLineMetrics(HPS hps) {
  FONTMETRICS metrics{};
  // On failure the defaults (height 1, descender 0) are returned, so the line height is never
  // zero.
  if (!GpiQueryFontMetrics(hps, sizeof metrics, &metrics) || metrics.lMaxBaselineExt <= 0) return {};
  return {metrics.lMaxBaselineExt, metrics.lMaxDescender};
}

LONG TextWidth(HPS hps, const std::string& text) {
  if (text.empty()) return 0;
  RECTL extent{0, 0, kFarAway, kFarAway};
  // DT_QUERYEXTENT draws nothing and sets the rectangle to the space the text takes.
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &extent, 0, 0,
              DT_LEFT | DT_TOP | DT_QUERYEXTENT);
  return extent.xRight - extent.xLeft;
}

void DrawTextLine(HPS hps, const std::string& text, LONG x, LONG yTop, COLOR color, COLOR background) {
  if (text.empty()) return;
  RECTL box{x, yTop - kFarAway, x + kFarAway, yTop};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, color, background,
              DT_LEFT | DT_TOP);
}

MnemonicText ParseMnemonic(const std::string& text) {
  MnemonicText result;
  for (size_t i = 0; i < text.size(); ++i) {
    // "Save ~As" gives "Save As" with mnemonic 5. Only the first tilde sets the mnemonic; later
    // ones are dropped, and one that ends the text is shown.
    if (text[i] == '~' && i + 1 < text.size()) {
      if (result.mnemonic < 0) result.mnemonic = static_cast<int>(result.shown.size());
      continue;
    }
    result.shown.push_back(text[i]);
  }
  return result;
}

void DrawMnemonicLine(HPS hps, const MnemonicText& text, LONG x, LONG yTop, COLOR color,
                      COLOR background) {
  DrawTextLine(hps, text.shown, x, yTop, color, background);
  if (text.mnemonic < 0) return;
  // A line's measure leaves out the spaces that end it, so the letter's
  // place is the width up to and with it, less its own.
  const std::string letter = text.shown.substr(static_cast<size_t>(text.mnemonic), 1);
  const LONG width = TextWidth(hps, letter);
  const LONG before = TextWidth(hps, text.shown.substr(0, static_cast<size_t>(text.mnemonic) + 1)) - width;
  const LineMetrics metrics = TextLineMetrics(hps);
  // With yTop 20, height 16 and descender 4 the baseline is 8, and the underline fills the single
  // row 6.
  const LONG baseline = yTop - metrics.height + metrics.descender;
  FillBox(hps, x + before, baseline - 2, x + before + width, baseline - 1, color);
}

}  // namespace controls
