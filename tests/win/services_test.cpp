// The smaller services: system values, pointers, the alarm, the switch
// list, the help hook and the profile calls.
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <unistd.h>

#include "platform/win/hooks.h"
#include "tests/fixtures/scratch_home.h"
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

TEST_F(WinTest, SystemValuesFollowTheScreenAndTheControls) {
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1024);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 768);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 0);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME), 0);
  // The first rate is the pause before scrolling starts to repeat and the second the pause between
  // repeats, so the first has to be the longer.
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE), WinQuerySysValue(HWND_DESKTOP, SV_SCROLLRATE));
  RECTL desktop;
  WinQueryWindowRect(HWND_DESKTOP, &desktop);
  // The right and top edges are exclusive, so with the origin at 0,0 they equal the screen's width
  // and height.
  EXPECT_EQ(desktop.xRight, 1024);
  EXPECT_EQ(desktop.yTop, 768);
}

TEST_F(WinTest, PointersBecomeHostCursors) {
  HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  ASSERT_NE(wait, NULLHANDLE);
  EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
  EXPECT_EQ(session_->Cursor(), display::Cursor::Wait);
  EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE)));
  EXPECT_EQ(session_->Cursor(), display::Cursor::Arrow);
  // This number did not come from WinQuerySysPointer, so the call has to refuse it and not just
  // accept any nonzero handle.
  EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, 0x1234));
}

TEST_F(WinTest, ErrorAlarmPlaysAShortTone) {
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
  auto tones = session_->Tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_GT(tones[0].frequency, 0);
  EXPECT_LE(tones[0].duration, 250);
}

TEST_F(WinTest, SwitchListKeepsEntriesUntilRemoved) {
  SWCNTRL entry{};
  std::strcpy(entry.szSwtitle, "Vexlor");
  entry.uchVisibility = SWL_VISIBLE;
  HSWITCH h = WinAddSwitchEntry(&entry);
  ASSERT_NE(h, NULLHANDLE);
  ASSERT_EQ(session_->SwitchList().size(), 1u);
  EXPECT_STREQ(session_->SwitchList()[0].szSwtitle, "Vexlor");
  SWCNTRL back{};
  EXPECT_EQ(WinQuerySwitchEntry(h, &back), 0);
  // The switch list calls return 0 for success, the reverse of the BOOL calls in the other tests.
  EXPECT_EQ(WinRemoveSwitchEntry(h), 0);
  EXPECT_NE(WinRemoveSwitchEntry(h), 0) << "a removed entry is gone";
  EXPECT_TRUE(session_->SwitchList().empty());
}

struct HookCall {
  SHORT mode;
  USHORT topic, sub;
};
// The hook is a plain function with no context argument, so it leaves its calls in this
// namespace-level vector for the test to read.
std::vector<HookCall> hookCalls;
// Answering TRUE lets the test tell a hook that ran from the FALSE that CallHelpHook gives when
// none is set.
BOOL RecordingHook(HAB, SHORT mode, USHORT topic, USHORT sub, PRECTL) {
  hookCalls.push_back({mode, topic, sub});
  return TRUE;
}

TEST_F(WinTest, HelpHookIsCalledUntilReleased) {
  // The vector outlives a single test run, so calls left from an earlier one would spoil the
  // counts below.
  hookCalls.clear();
  EXPECT_FALSE(win::CallHelpHook(HLPM_MENU, 10, 11)) << "no hook yet";
  ASSERT_TRUE(WinSetHook(session_->hab(), HMQ_CURRENT, HK_HELP, RecordingHook, 0));
  EXPECT_TRUE(win::CallHelpHook(HLPM_MENU, 10, 11));
  ASSERT_EQ(hookCalls.size(), 1u);
  EXPECT_EQ(hookCalls[0].mode, HLPM_MENU);
  EXPECT_EQ(hookCalls[0].topic, 10);
  EXPECT_EQ(hookCalls[0].sub, 11);
  EXPECT_TRUE(WinReleaseHook(session_->hab(), HMQ_CURRENT, HK_HELP, RecordingHook, 0));
  EXPECT_FALSE(win::CallHelpHook(HLPM_MENU, 10, 11));
  // The count is still 1, which shows that the released hook was not run at all, whatever the call
  // returned.
  EXPECT_EQ(hookCalls.size(), 1u);
}

TEST_F(WinTest, ProfileSizeQueryAnswersZeroForAnEntryThatExists) {
  vexlor::testing::ScratchHome home("vexlor-wincore");
  // Starts at a value other than the record's length, so the 16 expected later must have been
  // written by the query.
  USHORT size = 99;
  EXPECT_NE(WinQueryProfileSize(session_->hab(), "Tarnix", "Preferences", &size), 0) << "no entry yet";
  // Zero bytes from the second position on and a 0xFF show that the data is kept by length: a
  // string copy would stop after one byte.
  const unsigned char record[16] = {1, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 9, 0, 0xFF, 0};
  EXPECT_TRUE(WinWriteProfileData(session_->hab(), "Tarnix", "Preferences", record, sizeof record));
  EXPECT_EQ(WinQueryProfileSize(session_->hab(), "Tarnix", "Preferences", &size), 0);
  EXPECT_EQ(size, 16);
  unsigned char back[16] = {};
  // Goes in as the room in the buffer and comes back as the number of bytes read.
  USHORT n = sizeof back;
  EXPECT_TRUE(WinQueryProfileData(session_->hab(), "Tarnix", "Preferences", back, &n));
  EXPECT_EQ(n, 16);
  EXPECT_EQ(std::memcmp(back, record, 16), 0);
}

TEST_F(WinTest, RectangleHelpers) {
  RECTL a, b{5, 5, 15, 15}, out;
  WinSetRect(session_->hab(), &a, 0, 0, 10, 10);
  // The overlap takes the larger left edge, 5 of 0 and 5, and the smaller right edge, 10 of 10 and
  // 15.
  EXPECT_TRUE(WinIntersectRect(session_->hab(), &out, &a, &b));
  EXPECT_EQ(out.xLeft, 5);
  EXPECT_EQ(out.xRight, 10);
  POINTL inside{9, 9}, edge{10, 5};
  EXPECT_TRUE(WinPtInRect(session_->hab(), &a, &inside));
  EXPECT_FALSE(WinPtInRect(session_->hab(), &a, &edge)) << "the right edge is outside";
  RECTL far{20, 20, 30, 30};
  // The overlap from before is still in out, so the next check also proves that a failed
  // intersection overwrites it with an empty rectangle.
  EXPECT_FALSE(WinIntersectRect(session_->hab(), &out, &a, &far));
  EXPECT_TRUE(WinIsRectEmpty(session_->hab(), &out));
  // The union spans the gap between the two rectangles, from 0 to 30, so the top is that of the
  // farther one.
  WinUnionRect(session_->hab(), &out, &a, &far);
  EXPECT_EQ(out.yTop, 30);
}

}  // namespace
}  // namespace wintest
