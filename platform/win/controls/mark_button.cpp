#include "platform/win/controls/mark_button.h"

#include <algorithm>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"

namespace controls {

namespace {

constexpr LONG kMarkGap = 4;

}  // namespace

MRESULT MarkButton::SetCheck(USHORT state) {
  const USHORT before = check_;
  check_ = state != 0 ? 1 : 0;
  if (check_ != before) Invalidate();
  return MRFROMSHORT(before);
}

void MarkButton::Click(USHORT code) {
  ClickCheck();
  NotifyOwner(hwnd_, code);
}

void MarkButton::ButtonDown() {
  if (!Enabled()) return;
  WinSetFocus(HWND_DESKTOP, hwnd_);
  if (!Attached()) return;
  press_.Begin();
}

void MarkButton::DoubleClick() {
  if (!Enabled()) return;
  // The second press of a double click reports itself at once; its
  // release does nothing more.
  press_.End();
  Click(BN_DBLCLICKED);
}

void MarkButton::ButtonUp(POINTL pt) {
  if (press_.Release(pt)) Click(BN_CLICKED);
}

bool MarkButton::Key(const KeyStroke& key) {
  if (!Enabled()) return false;
  const ButtonPress::KeyOutcome outcome = press_.SpaceKey(key);
  if (outcome == ButtonPress::KeyOutcome::Click) Click(BN_CLICKED);
  return outcome != ButtonPress::KeyOutcome::NotSpace;
}

void MarkButton::Paint() {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL box{};
  WinQueryWindowRect(hwnd_, &box);
  FillBox(hps, box, kFaceColor);
  const bool enabled = Enabled();
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG yMiddle = (box.yBottom + box.yTop) / 2;
  const LONG size = std::max<LONG>(std::min({metrics.height - 2, box.yTop - box.yBottom, LONG{13}}), 5);
  DrawMark(hps, box.xLeft + 1, yMiddle, size, enabled);

  const MnemonicText text = ParseMnemonic(ButtonText(hwnd_));
  const LONG x = box.xLeft + 1 + size + kMarkGap;
  const LONG yTop = yMiddle + metrics.height / 2;
  DrawMnemonicLine(hps, text, x, yTop, enabled ? kTextColor : kDisabledTextColor, kFaceColor);
  if (WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd_) {
    const LONG width = TextWidth(hps, text.shown);
    OutlineBox(hps, {x - 2, yTop - metrics.height - 1, std::min(x + width + 2, box.xRight), yTop + 1}, kTextColor);
  }
  WinEndPaint(hps);
}

MRESULT MarkButtonMessage(MarkButton* button, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (button == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case BM_SETCHECK:
      return button->SetCheck(SHORT1FROMMP(mp1));
    case BM_QUERYCHECK:
      return MRFROMSHORT(button->Check());
    case BM_CLICK:
      button->Click(BN_CLICKED);
      return nullptr;
    case WM_BUTTON1DOWN:
      button->ButtonDown();
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DBLCLK:
      button->DoubleClick();
      return MRFROMSHORT(TRUE);
    case WM_MOUSEMOVE:
      button->MouseMove(MousePoint(mp1));
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_BUTTON1UP:
      button->ButtonUp(MousePoint(mp1));
      return MRFROMSHORT(TRUE);
    case WM_CHAR:
      if (button->Key(KeyFromMessage(mp1, mp2))) return MRFROMSHORT(TRUE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_PAINT:
      button->Paint();
      return nullptr;
    case WM_SETFOCUS:
    case WM_ENABLE:
    case WM_SETWINDOWPARAMS:
    case WM_SIZE:
      button->Invalidate();
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
