// An owner may destroy a control while the control tells it something (a
// dialog dismissed from a notification): the control touches nothing of
// itself afterwards and the session goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/win/control_session.h"

namespace ctltest {
namespace {

struct Case {
  const char* name;
  PCSZ cls;
  ULONG style;
  USHORT code;  // the WM_CONTROL code on which the owner destroys it
  std::function<void(driver::Session&, HWND)> input;
};

class ControlTeardownTest : public ControlTest {};

TEST_F(ControlTeardownTest, OwnerDestroysTheControlInANotification) {
  const Case cases[] = {
      {"list click", WC_LISTBOX, 0, LN_SELECT, [](driver::Session& s, HWND h) { s.Click(h, 20, 40); }},
      {"list double click", WC_LISTBOX, 0, LN_ENTER, [](driver::Session& s, HWND h) { s.DoubleClick(h, 20, 40); }},
      {"list key", WC_LISTBOX, 0, LN_SELECT,
       [](driver::Session& s, HWND h) {
         WinSetFocus(HWND_DESKTOP, h);
         s.Key(VK_END);
       }},
      {"list focus", WC_LISTBOX, 0, LN_SETFOCUS, [](driver::Session& s, HWND h) { s.Click(h, 20, 40); }},
      {"entry typing", WC_ENTRYFIELD, ES_MARGIN, EN_CHANGE,
       [](driver::Session& s, HWND h) {
         WinSetFocus(HWND_DESKTOP, h);
         s.Type("abc");
       }},
      {"entry scrolling", WC_ENTRYFIELD, ES_MARGIN | ES_AUTOSCROLL, EN_SCROLL,
       [](driver::Session& s, HWND h) {
         WinSetFocus(HWND_DESKTOP, h);
         // The text cannot fit the field, 60 pixels wide, so with ES_AUTOSCROLL typing it brings
         // EN_SCROLL.
         s.Type("a text much wider than the field");
       }},
      {"entry focus", WC_ENTRYFIELD, 0, EN_SETFOCUS, [](driver::Session& s, HWND h) { s.Click(h, 5, 5); }},
      {"radio click", WC_BUTTON, BS_AUTORADIOBUTTON, BN_CLICKED, [](driver::Session& s, HWND h) { s.Click(h, 5, 5); }},
  };
  for (const Case& c : cases) {
    const HWND owner = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 300, 300, NULLHANDLE,
                                       HWND_TOP, 0, nullptr, nullptr);
    const HWND control =
        WinCreateWindow(owner, c.cls, "", WS_VISIBLE | c.style, 10, 10, 60, 120, owner, HWND_TOP, 7, nullptr, nullptr);
    // Leaves room for the longest text a case types, 32 characters.
    WinSendMsg(control, EM_SETTEXTLIMIT, MPFROMSHORT(100), nullptr);
    // Filled before the hook is set, so nothing the list reports meanwhile can destroy it early.
    if (c.cls == WC_LISTBOX)
      for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})
        WinSendMsg(control, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(t));
    Pump();
    int destroyed = 0;
    // Proc calls this while the control is still inside its own notification, which is the moment
    // under test. It returns nullptr so that Proc carries on as usual.
    hook_ = [&](HWND, USHORT msg, MPARAM mp1, MPARAM) -> MRESULT {
      // A further notification with the same code must not destroy the window a second time, hence
      // WinIsWindow.
      if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == c.code && WinIsWindow(session_->hab(), control)) {
        WinDestroyWindow(control);
        ++destroyed;
      }
      return nullptr;
    };
    c.input(*session_, control);
    Pump();
    // The hook holds references to destroyed and control, which end with this pass of the loop, so
    // it has to go before them.
    hook_ = nullptr;
    EXPECT_EQ(destroyed, 1) << c.name;
    EXPECT_FALSE(WinIsWindow(session_->hab(), control)) << c.name;
    // A control destroyed in the middle of a click must not leave the mouse captured by a window
    // that is gone.
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), NULLHANDLE) << c.name;
    WinDestroyWindow(owner);
    Pump();
  }
}

}  // namespace
}  // namespace ctltest
