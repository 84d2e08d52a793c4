// Top-level windows on a desktop whose window manager decorates them: the
// first window fits the dump and stands centred on the work area, the help
// window's whole frame (decorations included) lies on the screen, and the
// keys never stay with a window the user has minimised.
#include "help/help_window_state.h"
#include "program_fixture.h"

namespace {

// The same extents go to the simulated display in OptionsFor and into the sums of FrameEdges, so
// the edges the tests check match the frame the display puts round the window.
constexpr display::FrameExtents kDecorations{1, 1, 20, 5};

struct Screen {
  int width, height, dpi;
};
// The minimise tests below take kScreens[1] by its index, so an entry put in front of it changes
// the screen they run on.
constexpr Screen kScreens[] = {{1024, 768, 96}, {1280, 1024, 96}, {1920, 1080, 96}, {2560, 1600, 192}, {800, 480, 96}};

driver::ScreenOptions OptionsFor(const Screen& s) {
  return {.width = s.width, .height = s.height, .dpiX = s.dpi, .dpiY = s.dpi, .decorations = kDecorations};
}

std::string Name(const Screen& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + " at " + std::to_string(s.dpi) + " dpi";
}

// The frame of a top-level window on the screen, decorations included
// (host coordinates, y down).
struct Edges {
  int left, top, right, bottom;
};
// Widens the host window's own rectangle by the decorations. The window must be a top-level one,
// since the result of Host is used unchecked. Right and bottom are exclusive, one past the last
// pixel, so a frame ending at 1024 still fits a screen 1024 wide.
Edges FrameEdges(driver::Probe& p, HWND topLevel) {
  const display::WindowSpec& host = p.Host(topLevel)->Spec();
  return {host.x - kDecorations.left, host.y - kDecorations.top, host.x + host.width + kDecorations.right,
          host.y + host.height + kDecorations.bottom};
}

void ExpectOnScreen(const Edges& e, const Screen& s) {
  EXPECT_GE(e.left, 0);
  EXPECT_GE(e.top, 0);
  EXPECT_LE(e.right, s.width);
  EXPECT_LE(e.bottom, s.height);
}

// Runs the program once on the given screen. The count of steps is taken before the vector is
// moved away, and comparing it with the steps run makes a program that ends or stalls early fail
// the test.
void RunOn(const Screen& s, const std::vector<std::string>& args, std::vector<driver::Step> steps) {
  const size_t count = steps.size();
  const driver::RunResult result = driver::RunMain(VexlorMain, args, std::move(steps), OptionsFor(s));
  EXPECT_EQ(result.stepsRun, count) << result.failure;
}

TEST_F(ProgramTest, FirstWindowFitsTheDumpCentredOnTheWorkArea) {
  const std::string file = MakeFile("lines.bin", CountingBytes(16 * 100));
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(Name(s));
    RunOn(s, {file}, {[&](driver::Probe& p) {
            const ViewState& v = viewState;
            // The 76 cells fit: nothing to scroll sideways.
            EXPECT_GE(v.clientWidth, 76 * v.charWidth);
            EXPECT_EQ(v.horzMax, 0);
            EXPECT_FALSE(p.Enabled(WinWindowFromID(shell.hwndFrame, FID_HORZSCROLL)));
            const Edges e = FrameEdges(p, shell.hwndFrame);
            ExpectOnScreen(e, s);
            // 40 lines, or the whole height of the area.
            if (v.areaHeight < 40 * v.lineHeight) {
              // Less than 40 lines of room is accepted only when the frame, decorations included,
              // already takes the full height of the screen.
              EXPECT_EQ(e.bottom - e.top, s.height);
            } else {
              // Together with the condition above this means 40 whole lines and less than one
              // more: with a line height of 16, an area of 640 to 655 pixels.
              EXPECT_LT(v.areaHeight, 41 * v.lineHeight);
            }
            // The margins may differ by one pixel because an odd remainder cannot be halved: 101
            // free pixels give 50 and 51.
            EXPECT_LE(std::abs(e.top - (s.height - e.bottom)), 1);
            EXPECT_LE(std::abs(e.left - (s.width - e.right)), 1);
            Nudge(p);
          }});
  }
}

TEST_F(ProgramTest, HelpFrameStandsWholeOnTheScreen) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(Name(s));
    RunOn(s, {}, {
                     [](driver::Probe& p) { p.Key(VK_F1); },
                     [&](driver::Probe& p) {
                       ASSERT_NE(helpState.hwndHelpFrame, NULLHANDLE);
                       const Edges e = FrameEdges(p, helpState.hwndHelpFrame);
                       ExpectOnScreen(e, s);
                       // Its bottom row of buttons is inside it.
                       for (HWND button : helpState.hwndHelpButton) {
                         // Hidden buttons are passed over, since their place does not matter to
                         // the user.
                         if (!p.Visible(button)) continue;
                         const RECTL b = p.ScreenRect(button);
                         // A RECTL counts y upward from the bottom, unlike the host coordinates of
                         // FrameEdges, so here zero is the lower limit.
                         EXPECT_GE(b.yBottom, 0);
                       }
                       Nudge(p);
                     },
                 });
  }
}

TEST_F(ProgramTest, MinimisedHelpWindowGivesBackTheKeysAndF1ShowsIt) {
  const std::string file = MakeFile("keys.bin", CountingBytes(16 * 100));
  RunOn(kScreens[1], {file},
        {
            [](driver::Probe& p) { p.Key(VK_F1); },
            [](driver::Probe& p) {
              ASSERT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), helpState.hwndHelpFrame);
              p.MinimizeHost(helpState.hwndHelpFrame);
            },
            [](driver::Probe& p) {
              EXPECT_TRUE(p.Host(helpState.hwndHelpFrame)->Minimized());
              EXPECT_EQ(p.Active(), shell.hwndFrame);
              EXPECT_EQ(p.Focus(), shell.hwndClient);
              p.Key(VK_DOWN);
            },
            [](driver::Probe& p) {
              EXPECT_EQ(viewState.cursorLine, 1);
              p.Key(VK_F1);
            },
            [](driver::Probe& p) {
              EXPECT_FALSE(p.Host(helpState.hwndHelpFrame)->Minimized());
              EXPECT_EQ(p.Active(), helpState.hwndHelpFrame);
              Nudge(p);
            },
        });
}

// Here the program is told of the minimising and brings the dialog back by the next step, with no
// activation of its owner.
TEST_F(ProgramTest, MinimisedDialogComesBackAtOnce) {
  RunOn(kScreens[1], {},
        {
            [](driver::Probe& p) { p.Char('o', KC_CTRL); },
            [](driver::Probe& p) {
              const HWND dialog = p.FindWindow({.text = "Open File", .parent = HWND_DESKTOP});
              ASSERT_NE(dialog, NULLHANDLE);
              p.MinimizeHost(dialog);
            },
            [](driver::Probe& p) {
              const HWND dialog = p.FindWindow({.text = "Open File", .parent = HWND_DESKTOP});
              ASSERT_NE(dialog, NULLHANDLE);
              EXPECT_FALSE(p.Host(dialog)->Minimized());
              EXPECT_EQ(p.Active(), dialog);
              p.Key(VK_ESC);
            },
        });
}

// A Wayland compositor tells the program nothing of a dialog the user
// minimised: it is shown again, at the front, when its owner is activated,
// and the keys go to it.
TEST_F(ProgramTest, DialogMinimisedWithoutAWordComesBackWhenItsOwnerIsActivated) {
  const auto openFile = [](driver::Probe& p) { return p.FindWindow({.text = "Open File", .parent = HWND_DESKTOP}); };
  RunOn(kScreens[1], {},
        {
            [](driver::Probe& p) { p.Char('o', KC_CTRL); },
            [&](driver::Probe& p) {
              ASSERT_NE(openFile(p), NULLHANDLE);
              // The false holds back the notice that the other minimise tests let through, which
              // is the case described above.
              p.MinimizeHost(openFile(p), false);
            },
            [&](driver::Probe& p) {
              // The dialog must still be minimised here. Had it come back by itself, the
              // activation that follows would prove nothing.
              ASSERT_TRUE(p.Host(openFile(p))->Minimized());
              p.HostFocusGained(shell.hwndFrame);
            },
            [&](driver::Probe& p) {
              const HWND dialog = openFile(p);
              ASSERT_NE(dialog, NULLHANDLE);
              EXPECT_FALSE(p.Host(dialog)->Minimized());
              // Calling front on an empty list is undefined, so the list is checked first.
              ASSERT_FALSE(p.Display().Windows().empty());
              EXPECT_EQ(p.Display().Windows().front(), p.Host(dialog));
              EXPECT_EQ(p.Active(), dialog);
              p.Key(VK_ESC);
            },
            [&](driver::Probe& p) { EXPECT_EQ(openFile(p), NULLHANDLE); },
        });
}

}  // namespace
