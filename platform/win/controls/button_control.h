// What every button control does alike, as one dispatch: its state record
// made at WM_CREATE and freed at WM_DESTROY; the first mouse button and
// Space pressing it (ButtonPress) and a press that ends over it clicking
// it; painting; and a repaint when it gains or loses the focus, is enabled
// or disabled, gets a new text or size.  Each kind of button derives from
// ButtonControl<Kind> and gives its own cases:
//
//   std::optional<MRESULT> OwnMessage(USHORT msg, MPARAM mp1, MPARAM mp2);
//                                  // its BM_ messages; nothing for the rest
//   void Clicked();                // what a click does
//   void Paint();                  // WM_PAINT
//   void DoubleClick(POINTL pt);   // optional: the second press of a
//                                  // double click (else a press like any)
//   bool OtherKey(const KeyStroke& key);  // optional: keys beside Space
//
//   MRESULT FooWndProc(HWND h, USHORT m, MPARAM a, MPARAM b) { return ButtonWindowProc<Foo>(h, m, a, b); }
#pragma once

#include <optional>

#include "platform/win/controls/button_press.h"
#include "platform/win/controls/control_support.h"
#include "pm/win.h"

namespace controls {

template <class Kind>
class ButtonControl {
 public:
  explicit ButtonControl(HWND hwnd) : hwnd_(hwnd), press_(hwnd) {}

  MRESULT Dispatch(USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (std::optional<MRESULT> own = kind().OwnMessage(msg, mp1, mp2)) return *own;
    switch (msg) {
      case WM_BUTTON1DOWN:
        ButtonDown(MousePoint(mp1));
        return MRFROMSHORT(TRUE);
      case WM_BUTTON1DBLCLK:
        kind().DoubleClick(MousePoint(mp1));
        return MRFROMSHORT(TRUE);
      case WM_MOUSEMOVE:
        press_.MouseMove(MousePoint(mp1));
        break;
      case WM_BUTTON1UP:
        if (press_.Release(MousePoint(mp1))) kind().Clicked();
        return MRFROMSHORT(TRUE);
      case WM_CHAR:
        if (Key(KeyFromMessage(mp1, mp2))) return MRFROMSHORT(TRUE);
        break;
      case WM_PAINT:
        kind().Paint();
        return nullptr;
      case WM_SETFOCUS:
      case WM_ENABLE:
      case WM_SETWINDOWPARAMS:
      case WM_SIZE:
        Invalidate();
        break;
    }
    return WinDefWindowProc(hwnd_, msg, mp1, mp2);
  }

 protected:
  bool Enabled() const { return WinIsWindowEnabled(hwnd_) != FALSE; }
  void Invalidate() { WinInvalidateRect(hwnd_, nullptr, FALSE); }

  // A press by the mouse: the button takes the focus, then, unless that
  // destroyed it, shows pressed and follows the pointer.
  void ButtonDown(POINTL) {
    if (!Enabled()) return;
    const HWND self = hwnd_;
    WinSetFocus(HWND_DESKTOP, self);
    if (StateOf<Kind>(self) != &kind()) return;
    press_.Begin();
  }
  void DoubleClick(POINTL pt) { ButtonDown(pt); }
  bool OtherKey(const KeyStroke&) { return false; }

  HWND hwnd_;
  ButtonPress press_;

 private:
  Kind& kind() { return static_cast<Kind&>(*this); }

  bool Key(const KeyStroke& key) {
    if (!Enabled()) return false;
    switch (press_.SpaceKey(key)) {
      case ButtonPress::KeyOutcome::Click: kind().Clicked(); return true;
      case ButtonPress::KeyOutcome::Taken: return true;
      case ButtonPress::KeyOutcome::NotSpace: break;
    }
    return kind().OtherKey(key);
  }
};

// The window procedure of a kind of button.
template <class Kind>
MRESULT ButtonWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      AttachState<Kind>(hwnd, hwnd);
      return MRFROMSHORT(FALSE);
    case WM_DESTROY:
      DetachState<Kind>(hwnd);
      return nullptr;
  }
  Kind* button = StateOf<Kind>(hwnd);
  return button != nullptr ? button->Dispatch(msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
