// The order in which the one queue hands out messages: sent messages run at
// once, posted ones in order, WM_PAINT only when nothing is posted, and
// WM_QUIT ends WinGetMsg.
#include "tests/fixtures/named_cases.h"
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

constexpr USHORT kA = WM_USER + 1, kB = WM_USER + 2, kC = WM_USER + 3;

struct OrderCase {
  const char* name;
  std::vector<std::pair<char, USHORT>> actions;  // 'p' post, 's' send, 'i' invalidate
  std::vector<USHORT> expected;                  // what the window procedure sees, in order
  bool quitReached;                              // WinGetMsg returned FALSE for our WM_QUIT
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class MessageOrder : public WinTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(MessageOrder, FollowsTheQueueRules) {
  const OrderCase& c = GetParam();
  HWND w = TopLevel(0, 0, 10, 10);
  Pump();
  ClearLog();
  for (auto [kind, msg] : c.actions) {
    if (kind == 'p') WinPostMsg(msg == WM_QUIT ? NULLHANDLE : w, msg, nullptr, nullptr);
    if (kind == 's') WinSendMsg(w, msg, nullptr, nullptr);
    if (kind == 'i') WinInvalidateRect(w, nullptr, FALSE);
  }
  QMSG qmsg;
  bool quit = false;
  // With nothing left, the headless display ends an endless wait with a
  // host Quit, which also arrives as WM_QUIT: only ours counts.
  while (WinGetMsg(session_->hab(), &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(session_->hab(), &qmsg);
  quit = qmsg.msg == WM_QUIT;
  EXPECT_EQ(MessagesFor(w, {kA, kB, kC, WM_PAINT}), c.expected) << c.name;
  EXPECT_EQ(quit, c.quitReached);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageOrder,
    ::testing::Values(
        OrderCase{"posted in order", {{'p', kA}, {'p', kB}}, {kA, kB}, true},
        OrderCase{"sent at once, before posted", {{'p', kA}, {'s', kB}, {'p', kC}}, {kB, kA, kC}, true},
        OrderCase{"paint after every posted message", {{'i', 0}, {'p', kA}, {'p', kB}}, {kA, kB, WM_PAINT}, true},
        OrderCase{"quit before paint ends the loop unpainted", {{'i', 0}, {'p', kA}, {'p', WM_QUIT}, {'p', kB}},
                  {kA}, true}),
    vexlor::testing::NameOfCase());

TEST_F(WinTest, QuitPostedToAWindowDestroyedSinceStillEndsTheLoop) {
  HWND w = TopLevel(0, 0, 10, 10);
  Pump();
  WinPostMsg(w, WM_QUIT, nullptr, nullptr);
  WinDestroyWindow(w);
  Pump();
  EXPECT_TRUE(session_->QuitSeen());
}

TEST_F(WinTest, SendRunsTheProcedureBeforeItReturns) {
  HWND w = TopLevel(0, 0, 10, 10);
  behaviour_[w].extra = [](HWND, USHORT msg, MPARAM, MPARAM) -> MRESULT {
    return msg == kA ? MRFROMLONG(42) : nullptr;
  };
  EXPECT_EQ(LONGFROMMR(WinSendMsg(w, kA, nullptr, nullptr)), 42u);
}

TEST_F(WinTest, PaintIsForTheTopmostInvalidWindowFirst) {
  HWND back = TopLevel(0, 0, 10, 10);
  HWND front = TopLevel(0, 0, 10, 10);
  Pump();
  ClearLog();
  WinInvalidateRect(back, nullptr, FALSE);
  WinInvalidateRect(front, nullptr, FALSE);
  Pump();
  std::vector<HWND> painted;
  for (const Logged& l : log_)
    if (l.msg == WM_PAINT) painted.push_back(l.hwnd);
  EXPECT_EQ(painted, (std::vector<HWND>{front, back}));
}

TEST_F(WinTest, MessagePostedWhilePaintingComesBeforeTheNextPaint) {
  HWND a = TopLevel(0, 0, 10, 10);
  HWND b = TopLevel(20, 0, 10, 10);
  Pump();
  ClearLog();
  behaviour_[b].extra = [a](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> MRESULT {
    if (msg == WM_PAINT) WinPostMsg(hwnd, kC, nullptr, nullptr);
    (void)a;
    return nullptr;
  };
  WinInvalidateRect(a, nullptr, FALSE);
  WinInvalidateRect(b, nullptr, FALSE);
  Pump();
  std::vector<std::pair<HWND, USHORT>> seen;
  for (const Logged& l : log_)
    if (l.msg == WM_PAINT || l.msg == kC) seen.push_back({l.hwnd, l.msg});
  EXPECT_EQ(seen, (std::vector<std::pair<HWND, USHORT>>{{b, WM_PAINT}, {b, kC}, {a, WM_PAINT}}));
}

}  // namespace
}  // namespace wintest
