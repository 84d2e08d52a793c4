// Timers on the headless display's virtual clock.
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

TEST_F(WinTest, TimerFiresOnceItIsDueAndAfterPainting) {
  HWND w = TopLevel(0, 0, 10, 10);
  // For a timer that belongs to a window, the call returns the timer's own id.
  ASSERT_EQ(WinStartTimer(session_->hab(), w, 7, 100), 7);
  Pump();
  EXPECT_TRUE(MessagesFor(w, {WM_TIMER}).empty()) << "not due yet";
  // Drops the paint from the window's first showing, so the list below holds just one paint and
  // one timer message.
  ClearLog();
  WinInvalidateRect(w, nullptr, FALSE);
  session_->Wait(100);
  Pump();
  EXPECT_EQ(MessagesFor(w, {WM_TIMER, WM_PAINT}), (std::vector<USHORT>{WM_PAINT, WM_TIMER}));
  for (const Logged& l : log_) {
    if (l.msg == WM_TIMER) {
      EXPECT_EQ(SHORT1FROMMP(l.mp1), 7);
    }
  }
}

TEST_F(WinTest, LateTimerFiresOnceNotOncePerMissedInterval) {
  HWND w = TopLevel(0, 0, 10, 10);
  WinStartTimer(session_->hab(), w, 1, 50);
  Pump();
  // Ten intervals of 50 pass with no message fetched, yet a single WM_TIMER is delivered.
  session_->Wait(500);
  Pump();
  EXPECT_EQ(MessagesFor(w, {WM_TIMER}).size(), 1u);
  ClearLog();
  session_->Wait(50);
  Pump();
  EXPECT_EQ(MessagesFor(w, {WM_TIMER}).size(), 1u) << "and again one interval later";
}

TEST_F(WinTest, StoppedTimerAndTimerOfADestroyedWindowFireNoMore) {
  HWND a = TopLevel(0, 0, 10, 10);
  HWND b = TopLevel(0, 0, 10, 10);
  WinStartTimer(session_->hab(), a, 1, 10);
  WinStartTimer(session_->hab(), b, 2, 10);
  EXPECT_TRUE(WinStopTimer(session_->hab(), a, 1));
  EXPECT_FALSE(WinStopTimer(session_->hab(), a, 1));
  // The timer of b is never stopped by hand; destroying its window has to end it.
  WinDestroyWindow(b);
  ClearLog();
  session_->Wait(100);
  Pump();
  // NULLHANDLE searches the messages of every window, so this covers both a and b.
  EXPECT_TRUE(MessagesFor(NULLHANDLE, {WM_TIMER}).empty());
}

TEST_F(WinTest, WaitingMessageLoopWakesForTheTimer) {
  HWND w = TopLevel(0, 0, 10, 10);
  WinStartTimer(session_->hab(), w, 3, 250);
  // Handles the messages left from creating and showing the window, so that the timer is the next
  // thing WinGetMsg can return.
  Pump();
  QMSG msg;
  // WinGetMsg waits on the display; the virtual clock moves to the timer.
  ASSERT_TRUE(WinGetMsg(session_->hab(), &msg, NULLHANDLE, 0, 0));
  EXPECT_EQ(msg.msg, WM_TIMER);
  EXPECT_EQ(msg.hwnd, w);
}

}  // namespace
}  // namespace wintest
