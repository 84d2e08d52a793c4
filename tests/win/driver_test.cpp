// The test driver: steps run when the program's queue is idle, input goes
// through the program's own loop, and the run ends when the script does.
#include <fstream>

#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

// Runs two small programs under driver::RunMain and checks what the RunResult says about how each
// one ended. The first leaves its message loop on WM_QUIT and returns, while scripted steps look
// at its window and type into it through a Probe. The second loops forever, so its run can end
// only by being unwound. The steps share data through captured locals, and startedSeen links the
// window procedure to the test.
constexpr USHORT kStarted = WM_USER + 10;

// A small program: one top-level window; WM_CHAR puts the character into
// the window text, kStarted records that the queue ran.
int startedSeen = 0;

MRESULT ProgramProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case kStarted: ++startedSeen; return nullptr;
    case WM_CHAR:
      // A key gives one WM_CHAR when pressed and another when released; without the KC_KEYUP test
      // the release would set the text again.
      if ((SHORT1FROMMP(mp1) & KC_CHAR) && !(SHORT1FROMMP(mp1) & KC_KEYUP)) {
        char text[2] = {static_cast<char>(SHORT1FROMMP(mp2)), 0};
        WinSetWindowText(hwnd, text);
      }
      return MRFROMSHORT(TRUE);
    case WM_PAINT: {
      RECTL r;
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
      WinFillRect(hps, &r, CLR_BLUE);
      WinEndPaint(hps);
      return nullptr;
    }
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

int ProgramMain(int argc, char** argv) {
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, "Program", ProgramProc, 0, 0);
  HWND w = WinCreateWindow(HWND_DESKTOP, "Program", argc > 1 ? argv[1] : "", WS_VISIBLE, 10, 10, 30, 20,
                           NULLHANDLE, HWND_TOP, 5, nullptr, nullptr);
  WinSetFocus(HWND_DESKTOP, w);
  WinPostMsg(w, kStarted, nullptr, nullptr);
  QMSG msg;
  while (WinGetMsg(hab, &msg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &msg);
  WinDestroyWindow(w);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  // Reached once WinGetMsg returns FALSE for WM_QUIT, so finding 7 in exitCode shows that the
  // program left by its own path.
  return 7;
}

TEST(Driver, StepsRunWhenTheQueueIsIdleAndTheRunEndsWithTheScript) {
  startedSeen = 0;
  // Lives outside the steps because the first one stores the handle and the second one uses it.
  HWND window = NULLHANDLE;
  std::string png = std::string(VEXLOR_BINARY_DIR) + "/driver_test_window.png";
  driver::RunResult result = driver::RunMain(
      ProgramMain, {"hello"},
      {
          [&](driver::Probe& p) {
            EXPECT_EQ(startedSeen, 1) << "the posted message ran before the first step";
            window = p.FindWindow({.text = "hello"});
            ASSERT_NE(window, NULLHANDLE);
            EXPECT_EQ(p.PixelAt(window, 0, 0), kBlue) << "and so did the paint";
            EXPECT_EQ(p.TopLevelWindows(), std::vector<HWND>{window});
            EXPECT_EQ(p.FindWindow({.id = 5, .visibleOnly = true}), window);
            // The result is checked in the next step, because the program's own loop has to
            // dispatch the character first.
            p.Char('q');
          },
          [&](driver::Probe& p) {
            EXPECT_EQ(p.Text(window), "q");
            EXPECT_TRUE(p.SavePng(window, png));
            EXPECT_EQ(p.Host(window)->Spec().title, "q");
          },
      });
  EXPECT_TRUE(result.returned);
  EXPECT_EQ(result.exitCode, 7);
  EXPECT_EQ(result.stepsRun, 2u);
  EXPECT_TRUE(result.scriptRanOut);
  EXPECT_FALSE(result.unwound);
  std::ifstream file(png, std::ios::binary);
  char signature[8] = {};
  file.read(signature, 8);
  // A PNG file begins with a non-text byte and then the letters PNG, hence the offset of 1. If the
  // file can't be read, the zeroed array fails the comparison.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

int StubbornMain(int, char**) {
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  QMSG msg;
  for (;;) {
    WinGetMsg(hab, &msg, NULLHANDLE, 0, 0);  // ignores WM_QUIT
    WinDispatchMsg(hab, &msg);
  }
}

TEST(Driver, ProgramThatIgnoresQuitIsUnwound) {
  // With no steps the script has run out from the start, which is why scriptRanOut is true even
  // for a program that never returns.
  driver::RunResult result = driver::RunMain(StubbornMain, {}, {});
  EXPECT_FALSE(result.returned);
  EXPECT_TRUE(result.unwound);
  EXPECT_TRUE(result.scriptRanOut);
  EXPECT_EQ(WinCreateMsgQueue(1, 0), NULLHANDLE) << "the window system was taken down";
}

}  // namespace
}  // namespace wintest
