/*
 * Gives each test its own session and records what its windows receive. SetUp registers two window
 * classes that share one procedure, which logs a message first and then answers it from the
 * settings kept for that window. The procedure reaches the running test through a static pointer,
 * so only one fixture can be active at a time.
 */
#include "tests/win/win_fixture.h"

namespace wintest {

WinTest* WinTest::current_ = nullptr;

void WinTest::SetUp() {
  session_ = std::make_unique<driver::Session>();
  ASSERT_NE(session_->hab(), NULLHANDLE);
  // Has to be set before any window exists, because Proc uses the pointer without checking it.
  current_ = this;
  ASSERT_TRUE(WinRegisterClass(session_->hab(), kClass, Proc, 0, 8));
  ASSERT_TRUE(WinRegisterClass(session_->hab(), kRedrawClass, Proc, CS_SIZEREDRAW, 8));
}

void WinTest::TearDown() {
  // The session goes first, while current_ is still set, so messages sent to Proc during the
  // shutdown still find the test.
  session_.reset();
  current_ = nullptr;
}

MRESULT WinTest::Proc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WinTest* t = current_;
  t->log_.push_back({hwnd, msg, mp1, mp2});
  // Messages that arrive while WinCreateWindow is still running create a default entry here,
  // before the caller has set a colour.
  Behaviour& b = t->behaviour_[hwnd];
  if (b.extra) {
    // A nonzero result ends the handling; a null one lets the message go on to the normal answers
    // below.
    if (MRESULT r = b.extra(hwnd, msg, mp1, mp2)) return r;
  }
  switch (msg) {
    case WM_PAINT: {
      RECTL r;
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
      t->behaviour_[hwnd].paintRects.push_back(r);
      WinFillRect(hps, &r, t->behaviour_[hwnd].paintColor);
      WinEndPaint(hps);
      return nullptr;
    }
    case WM_CALCVALIDRECTS: return MRFROMSHORT(b.calcValidRects);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

HWND WinTest::TopLevel(LONG x, LONG y, LONG cx, LONG cy, COLOR color, PCSZ cls) {
  HWND h = WinCreateWindow(HWND_DESKTOP, cls, "", 0, static_cast<SHORT>(x), static_cast<SHORT>(y),
                           static_cast<SHORT>(cx), static_cast<SHORT>(cy), NULLHANDLE, HWND_TOP, 0, nullptr,
                           nullptr);
  // The window is created hidden, so its colour is in place before the first paint.
  behaviour_[h].paintColor = color;
  WinShowWindow(h, TRUE);
  return h;
}

HWND WinTest::Child(HWND parent, LONG x, LONG y, LONG cx, LONG cy, COLOR color, USHORT id, PCSZ cls) {
  HWND h = WinCreateWindow(parent, cls, "", 0, static_cast<SHORT>(x), static_cast<SHORT>(y),
                           static_cast<SHORT>(cx), static_cast<SHORT>(cy), NULLHANDLE, HWND_TOP, id, nullptr,
                           nullptr);
  behaviour_[h].paintColor = color;
  WinShowWindow(h, TRUE);
  return h;
}

std::vector<USHORT> WinTest::MessagesFor(HWND hwnd, std::vector<USHORT> only) const {
  std::vector<USHORT> out;
  for (const Logged& l : log_) {
    if (hwnd != NULLHANDLE && l.hwnd != hwnd) continue;
    if (!only.empty() && std::find(only.begin(), only.end(), l.msg) == only.end()) continue;
    out.push_back(l.msg);
  }
  return out;
}

void WinTest::Fill(HWND hwnd, RECTL r, COLOR color) {
  HPS hps = WinGetPS(hwnd);
  WinFillRect(hps, &r, color);
  WinReleasePS(hps);
}

}  // namespace wintest
