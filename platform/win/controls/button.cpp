#include "platform/win/controls/button.h"

#include <string>

#include "platform/win/controls/button_press.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/check_box.h"
#include "platform/win/controls/radio_button.h"

namespace controls {

namespace {

class PushButton {
 public:
  explicit PushButton(HWND hwnd) : hwnd_(hwnd), press_(hwnd) {}

  void ButtonDown(POINTL pt);
  void MouseMove(POINTL pt) { press_.MouseMove(pt); }
  void ButtonUp(POINTL pt);
  bool Key(const KeyStroke& key);
  void Paint();
  void Invalidate() { WinInvalidateRect(hwnd_, nullptr, FALSE); }
  void Click();

 private:
  HWND hwnd_;
  ButtonPress press_;
};

void PushButton::Click() {
  WinPostMsg(OwnerOf(hwnd_), WM_COMMAND, MPFROMSHORT(WindowId(hwnd_)),
             MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

void PushButton::ButtonDown(POINTL) {
  if (!WinIsWindowEnabled(hwnd_)) return;
  WinSetFocus(HWND_DESKTOP, hwnd_);
  press_.Begin();
}

void PushButton::ButtonUp(POINTL pt) {
  if (press_.Release(pt)) Click();
}

bool PushButton::Key(const KeyStroke& key) {
  if (!WinIsWindowEnabled(hwnd_)) return false;
  switch (press_.SpaceKey(key)) {
    case ButtonPress::KeyOutcome::Click: Click(); return true;
    case ButtonPress::KeyOutcome::Taken: return true;
    case ButtonPress::KeyOutcome::NotSpace: break;
  }
  if ((key.IsVirtualKey(VK_ENTER) || key.IsVirtualKey(VK_NEWLINE)) && key.Modifiers() == 0) {
    if (!key.Up()) Click();
    return true;
  }
  return false;
}

void PushButton::Paint() {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL box{};
  WinQueryWindowRect(hwnd_, &box);
  const bool isDefault = (WindowStyle(hwnd_) & BS_DEFAULT) != 0;
  OutlineBox(hps, box, kTextColor);
  RECTL face{box.xLeft + 1, box.yBottom + 1, box.xRight - 1, box.yTop - 1};
  if (isDefault) {
    OutlineBox(hps, face, kTextColor);
    face = {face.xLeft + 1, face.yBottom + 1, face.xRight - 1, face.yTop - 1};
  }
  DrawBevel(hps, face, press_.Pressed());

  const MnemonicText text = ParseMnemonic(ButtonText(hwnd_));
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG width = TextWidth(hps, text.shown);
  const LONG shift = press_.Pressed() ? 1 : 0;
  const LONG x = (box.xLeft + box.xRight - width) / 2 + shift;
  const LONG yTop = (box.yBottom + box.yTop + metrics.height) / 2 - shift;
  const bool enabled = WinIsWindowEnabled(hwnd_) != FALSE;
  DrawMnemonicLine(hps, text, x, yTop, enabled ? kTextColor : kDisabledTextColor, kFaceColor);

  if (WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd_) {
    OutlineBox(hps, {x - 2, yTop - metrics.height - 1, x + width + 2, yTop + 1}, kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace

MRESULT ButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (IsRadioButtonStyle(WindowStyle(hwnd))) return RadioButtonWndProc(hwnd, msg, mp1, mp2);
  if (IsCheckBoxStyle(WindowStyle(hwnd))) return CheckBoxWndProc(hwnd, msg, mp1, mp2);
  PushButton* button = StateOf<PushButton>(hwnd);
  switch (msg) {
    case WM_CREATE:
      AttachState<PushButton>(hwnd, hwnd);
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<PushButton>(hwnd);
      return nullptr;
  }
  if (button == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case BM_CLICK:
      button->Click();
      return nullptr;
    case BM_QUERYCHECK:
    case BM_SETCHECK:
      return MRFROMSHORT(0);  // a push button has no check
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      button->ButtonDown(MousePoint(mp1));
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
