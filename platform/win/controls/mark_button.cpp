#include "platform/win/controls/mark_button.h"

#include <algorithm>

#include "platform/win/controls/button_press.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"

namespace controls {

namespace {

// At 96 dpi: the mark's side and the gap between it and the text.
constexpr LONG kMarkSize = 13;
constexpr LONG kMarkGap = 4;

}  // namespace

void PaintMarkButton(HWND hwnd, const DrawMark& mark) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL box{};
  WinQueryWindowRect(hwnd, &box);
  FillBox(hps, box, kFaceColor);
  const bool enabled = WinIsWindowEnabled(hwnd) != FALSE;
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG yMiddle = (box.yBottom + box.yTop) / 2;
  const LONG size =
      std::max<LONG>(std::min({metrics.height - 2, box.yTop - box.yBottom, ScaledToDisplay(kMarkSize)}), 5);
  mark(hps, box.xLeft + 1, yMiddle, size, enabled);

  const MnemonicText text = ParseMnemonic(ButtonText(hwnd));
  const LONG x = box.xLeft + 1 + size + ScaledToDisplay(kMarkGap);
  const LONG yTop = yMiddle + metrics.height / 2;
  DrawMnemonicLine(hps, text, x, yTop, enabled ? kTextColor : kDisabledTextColor, kFaceColor);
  if (WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd) {
    const LONG width = TextWidth(hps, text.shown);
    OutlineBox(hps, {x - 2, yTop - metrics.height - 1, std::min(x + width + 2, box.xRight), yTop + 1}, kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace controls
