/*
 * Tracks a press from its start to its end for the mouse and for Space, and reports whether it
 * ended in a click. Both ways share the pressed look, while tracking_ and spaceDown_ remember
 * separately which of them began a press.
 */
#include "platform/win/controls/button_press.h"

namespace controls {

std::string ButtonText(HWND hwnd) {
  char buffer[256] = {};
  const SHORT length = WinQueryWindowText(hwnd, sizeof buffer, buffer);
  return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

// The right and top edges are outside, so a rectangle from 0 to 10 holds 0 to 9.
bool ButtonPress::Inside(POINTL pt) const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  return pt.x >= r.xLeft && pt.x < r.xRight && pt.y >= r.yBottom && pt.y < r.yTop;
}

void ButtonPress::SetPressed(bool pressed) {
  // Repaints only on a change; pointer moves and repeated key-downs would otherwise redraw the
  // button each time.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  WinInvalidateRect(hwnd_, nullptr, FALSE);
}

void ButtonPress::Begin() {
  tracking_ = true;
  WinSetCapture(HWND_DESKTOP, hwnd_);
  SetPressed(true);
}

void ButtonPress::End() {
  tracking_ = false;
  // The capture is given up only if this button still holds it, so another window's capture is
  // left alone.
  if (WinQueryCapture(HWND_DESKTOP, FALSE) == hwnd_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  SetPressed(false);
}

bool ButtonPress::Release(POINTL pt) {
  if (!tracking_) return false;
  End();
  return Inside(pt);
}

ButtonPress::KeyOutcome ButtonPress::SpaceKey(const KeyStroke& key) {
  const bool space = key.IsVirtualKey(VK_SPACE) || (!key.Virtual() && key.Char() && key.character == ' ');
  if (!space || key.Modifiers() != 0) return KeyOutcome::NotSpace;
  if (!key.Up()) {
    spaceDown_ = true;
    SetPressed(true);
  } else if (spaceDown_) {
    // Only a release whose key-down came here clicks; a Space pressed elsewhere and released here
    // is merely taken.
    spaceDown_ = false;
    SetPressed(false);
    return KeyOutcome::Click;
  }
  return KeyOutcome::Taken;
}

}  // namespace controls
