// What radio buttons and check boxes share: a mark beside the button's
// text, checked or not, pressed by the mouse or by Space (ButtonPress), and
// their window procedure.  Each kind draws its own mark and says what a
// click does to its check before BN_CLICKED (or BN_DBLCLICKED for the second
// press of a double click) goes to the owner as WM_CONTROL.
//
// BM_SETCHECK sets the check of this button only and returns the previous
// one; BM_QUERYCHECK returns it; BM_CLICK clicks it.
#pragma once

#include "platform/win/controls/button_press.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace controls {

class MarkButton {
 public:
  explicit MarkButton(HWND hwnd) : hwnd_(hwnd), press_(hwnd) {}
  virtual ~MarkButton() = default;
  MarkButton(const MarkButton&) = delete;
  MarkButton& operator=(const MarkButton&) = delete;

  MRESULT SetCheck(USHORT state);
  USHORT Check() const { return check_; }
  // A click: the kind's own check change, then the notification.
  void Click(USHORT code);

  void ButtonDown();
  void DoubleClick();
  void MouseMove(POINTL pt) { press_.MouseMove(pt); }
  void ButtonUp(POINTL pt);
  bool Key(const KeyStroke& key);
  void Paint();
  void Invalidate() { WinInvalidateRect(hwnd_, nullptr, FALSE); }

 protected:
  HWND Window() const { return hwnd_; }
  bool Pressed() const { return press_.Pressed(); }
  // What a click does to the check (an auto style changes it).
  virtual void ClickCheck() = 0;
  // Whether this object is still the window's state (the focus change of a
  // press may have destroyed the window).
  virtual bool Attached() const = 0;
  // The mark, `size` pixels square, its left edge at x, centred on yMiddle.
  virtual void DrawMark(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled) const = 0;

 private:
  bool Enabled() const { return WinIsWindowEnabled(hwnd_) != FALSE; }

  HWND hwnd_;
  USHORT check_ = 0;
  ButtonPress press_;
};

// The messages every mark button answers the same way; `button` may be
// null (before WM_CREATE has attached it, after WM_DESTROY).
MRESULT MarkButtonMessage(MarkButton* button, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
