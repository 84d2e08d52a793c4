// FatalStop's two paths: the confirmed box, and the tune when no box can be
// shown (no window system here) or FatalStop is entered a second time.
#include "support/fatal_stop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/kernel/sound/sound.h"
#include "platform/testing/driver.h"
#include "pm/win.h"

namespace {

// Prints the recorded tones as the child process ends, so the parent can
// match them against the tune.
void PrintTones() {
  for (const vexlor::kernel::Tone& t : vexlor::kernel::RecordedTones()) {
    std::fprintf(stderr, "%d/%d ", t.frequency, t.duration);
  }
  std::fprintf(stderr, "end\n");
}

constexpr char kTune[] = "261/100 330/100 392/100 523/500 523/100 392/100 330/100 261/500 end";

TEST(FatalStopDeathTest, WithoutABoxPlaysTheTuneAndExitsWithOne) {
  EXPECT_EXIT(
      {
        vexlor::kernel::ClearRecordedTones();
        std::atexit(PrintTones);
        FatalStop();
      },
      testing::ExitedWithCode(1), kTune);
}

TEST(FatalStopDeathTest, SecondEntryPlaysTheTune) {
  EXPECT_EXIT(
      {
        vexlor::kernel::ClearRecordedTones();
        std::atexit(PrintTones);
        fatalShown = 1;  // as while the first FatalStop's box is up
        FatalStop();
      },
      testing::ExitedWithCode(1), kTune);
}

TEST(FatalStopDeathTest, MarksTheBoxAsShownBeforeShowingIt) {
  EXPECT_EXIT(
      {
        std::atexit([] { std::fprintf(stderr, "fatalShown=%d\n", fatalShown); });
        FatalStop();
      },
      testing::ExitedWithCode(1), "fatalShown=1");
}

MRESULT PlainClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

// With a window system: the system-modal stop box with its text, caption
// and OK button (every other window disabled while it is up), no tune, and
// exit code 1 once it is confirmed.
TEST(FatalStopDeathTest, ShowsTheSystemModalStopBoxThenExitsWithOne) {
  EXPECT_EXIT(
      {
        vexlor::kernel::ClearRecordedTones();
        std::atexit(PrintTones);
        HWND frame = NULLHANDLE;
        driver::RunMain(
            [&frame](int, char**) -> int {
              const HAB hab = WinInitialize(0);
              WinCreateMsgQueue(hab, 0);
              WinRegisterClass(hab, "Plain", PlainClient, 0, 0);
              ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_SHELLPOSITION;
              HWND client = NULLHANDLE;
              frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Plain", "Main", 0, 0, 0, &client);
              FatalStop();
            },
            {}, {[&frame](driver::Probe& p) {
              driver::WindowQuery text;
              text.text = "Pallador - internal processing error. Program will exit.";
              text.visibleOnly = true;
              const HWND shown = p.FindWindow(text);
              driver::WindowQuery ok;
              ok.text = "OK";
              ok.visibleOnly = true;
              HWND box = NULLHANDLE;
              for (HWND h : p.TopLevelWindows()) {
                if (h != frame && p.Visible(h)) box = h;
              }
              size_t red = 0;
              if (box != NULLHANDLE) {
                const display::Surface pixels = p.Pixels(box);
                for (int y = 0; y < pixels.Height(); ++y)
                  for (int x = 0; x < pixels.Width(); ++x) red += pixels.At(x, y) == 0xC01C28;  // the error icon's disc
              }
              std::fprintf(stderr, "text=%d caption=%s ok=%d stop=%d mainDisabled=%d ", shown != NULLHANDLE,
                           box != NULLHANDLE ? p.Host(box)->Spec().title.c_str() : "(none)",
                           p.FindWindow(ok) != NULLHANDLE, red > 200, !p.Enabled(frame));
              p.Key(VK_ENTER);
            }});
        std::fprintf(stderr, "FatalStop returned ");
      },
      testing::ExitedWithCode(1), "text=1 caption=Error ok=1 stop=1 mainDisabled=1 end");
}

}  // namespace
