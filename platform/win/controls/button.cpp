/*
 * Implements the push button and routes each button window's messages to the right kind by its
 * style. ButtonControl does the shared work of focus, capture and state, and calls back into
 * PushButton for its own messages, clicks, extra keys and painting. A mouse click, Space, Enter
 * and BM_CLICK all end in Clicked, which notifies the owner.
 */
#include "platform/win/controls/button.h"

#include <optional>
#include <string>

#include "platform/win/controls/button_control.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/check_box.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/radio_button.h"

namespace controls {

namespace {

class PushButton : public ButtonControl<PushButton> {
 public:
  using ButtonControl::ButtonControl;

  std::optional<MRESULT> OwnMessage(USHORT msg, MPARAM mp1, MPARAM mp2);
  void Clicked();
  // Enter pressed while it has the focus clicks it too.
  bool OtherKey(const KeyStroke& key);
  void Paint();
};

// An optional holding a null result means handled and ends Dispatch; nullopt lets Dispatch go on
// to the shared cases.
std::optional<MRESULT> PushButton::OwnMessage(USHORT msg, MPARAM, MPARAM) {
  switch (msg) {
    case BM_CLICK:
      Clicked();
      return nullptr;
    case BM_QUERYCHECK:
    case BM_SETCHECK:
      return MRFROMSHORT(0);  // a push button has no check
  }
  return std::nullopt;
}

// Posted, not sent: the owner acts after the button has finished with its message, so it may
// destroy the button in response.
void PushButton::Clicked() {
  WinPostMsg(OwnerOf(hwnd_), WM_COMMAND, MPFROMSHORT(WindowId(hwnd_)),
             MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

// Reached only for an enabled button and after SpaceKey has declined the key. The click comes on
// key-down; the release is taken as well, so it does not reach the default procedure.
bool PushButton::OtherKey(const KeyStroke& key) {
  if ((key.IsVirtualKey(VK_ENTER) || key.IsVirtualKey(VK_NEWLINE)) && key.Modifiers() == 0) {
    if (!key.Up()) Clicked();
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
    // The heavier border of a default button uses up one more pixel on each side, so the face
    // shrinks before the bevel is drawn.
    face = {face.xLeft + 1, face.yBottom + 1, face.xRight - 1, face.yTop - 1};
  }
  DrawBevel(hps, face, press_.Pressed());

  const MnemonicText text = ParseMnemonic(ButtonText(hwnd_));
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG width = TextWidth(hps, text.shown);
  // A pressed button moves its text one pixel right and, as y grows upwards, one pixel down.
  const LONG shift = press_.Pressed() ? 1 : 0;
  const LONG x = (box.xLeft + box.xRight - width) / 2 + shift;
  // Centres the line and gives its top edge: in a box from 0 to 30 with a line height of 16, yTop
  // is 23 and the text reaches down to 7.
  const LONG yTop = (box.yBottom + box.yTop + metrics.height) / 2 - shift;
  const bool enabled = WinIsWindowEnabled(hwnd_) != FALSE;
  DrawMnemonicLine(hps, text, x, yTop, enabled ? kTextColor : kDisabledTextColor, kFaceColor);

  if (WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd_) {
    // Built from the text's shifted position, so the focus outline moves with the text while
    // pressed.
    OutlineBox(hps, {x - 2, yTop - metrics.height - 1, x + width + 2, yTop + 1}, kTextColor);
  }
  WinEndPaint(hps);
}

}  // namespace

// Radio and check box styles are picked out first; whatever style is left is treated as a push
// button.
MRESULT ButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (IsRadioButtonStyle(WindowStyle(hwnd))) return RadioButtonWndProc(hwnd, msg, mp1, mp2);
  if (IsCheckBoxStyle(WindowStyle(hwnd))) return CheckBoxWndProc(hwnd, msg, mp1, mp2);
  return ButtonWindowProc<PushButton>(hwnd, msg, mp1, mp2);
}

}  // namespace controls
