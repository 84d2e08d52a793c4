// The display's resolution changes under the running program, as when a
// Wayland desktop moves the main window to an output of another scale (the
// host sizes the windows with it) or an X11 desktop sets Xft.dpi anew (the
// window system sizes them in the same proportion itself): the
// dump's font is chosen again at the new resolution, the frame's chrome and
// panes are laid out again for it, and the dump is drawn as a program
// started at that resolution draws it; the frame keeps its size on the
// desktop (whether the program or the user gave it), widened where the
// dump line no longer fits it.  A dialog open
// meanwhile keeps its controls in place.
#include "program_fixture.h"
#include "shell/edit_state.h"
#include "shell/inspector_state.h"

namespace {

LONG Width(const RECTL& r) { return r.xRight - r.xLeft; }
LONG Height(const RECTL& r) { return r.yTop - r.yBottom; }

constexpr LONG kLineCells = 76;  // a dump line of a file below 4 GiB

// What the resolution decides of the main window.
struct Layout {
  SHORT charWidth = 0;
  SHORT lineHeight = 0;
  LONG menuHeight = 0;
  LONG scrollWidth = 0;
  LONG statusHeight = 0;
  bool operator==(const Layout&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Layout& l) {
  return out << "cell " << l.charWidth << "x" << l.lineHeight << ", action bar " << l.menuHeight
             << ", scroll bar " << l.scrollWidth << ", status line " << l.statusHeight;
}

Layout LayoutNow(driver::Probe& p) {
  return {viewState.charWidth, viewState.lineHeight, Height(p.Rect(WinWindowFromID(shell.hwndFrame, FID_MENU))),
          Width(p.Rect(WinWindowFromID(shell.hwndFrame, FID_VERTSCROLL))), Height(p.Rect(editState.hwndStatus))};
}

// The top of the dump as drawn: the column-number line and the first two
// dump lines, over the width of a whole line.
std::vector<display::Pixel> TopOfDump(driver::Probe& p) {
  const RECTL client = p.Rect(shell.hwndClient);
  const LONG width = std::min(Width(client), kLineCells * viewState.charWidth);
  std::vector<display::Pixel> pixels;
  for (LONG y = Height(client) - 3 * viewState.lineHeight; y < Height(client); ++y)
    for (LONG x = 0; x < width; ++x) pixels.push_back(p.PixelAt(shell.hwndClient, x, y));
  return pixels;
}

driver::ScreenOptions ScreenAt(int dpi) {
  // The screen keeps its size on the desktop: its pixels grow with the dpi.
  return {.width = 1024 * dpi / 96, .height = 768 * dpi / 96, .dpiX = dpi, .dpiY = dpi};
}

struct Seen {
  Layout layout;
  std::vector<display::Pixel> top;
  RECTL frame{};
  RECTL client{};
  RECTL inspector{};
};

// The view scrolled down by whole lines, as the scroll bar's arrow does.
void ScrollDown(int lines) {
  for (int i = 0; i < lines; ++i) WinSendMsg(shell.hwndClient, WM_VSCROLL, nullptr, MPFROM2SHORT(0, SB_LINEDOWN));
}

Seen Look(driver::Probe& p) {
  return {LayoutNow(p), TopOfDump(p), p.Rect(shell.hwndFrame), p.Rect(shell.hwndClient),
          p.Rect(inspectorState.hwnd)};
}

class ResolutionChange : public ProgramTest {
 protected:
  // The main window of a program started at `dpi`.
  // Scrolled down by `scrolled` lines.
  Seen StartedAt(int dpi, int scrolled, const std::string& file) {
    Seen seen;
    const size_t count = 1;
    const driver::RunResult result =
        driver::RunMain(VexlorMain, {file}, {[&](driver::Probe& p) {
                                                                 ScrollDown(scrolled);
                                                                 seen = Look(p);
                                                               }}, ScreenAt(dpi));
    EXPECT_EQ(result.stepsRun, count) << result.failure;
    return seen;
  }
};

TEST_F(ResolutionChange, TheMainWindowIsDrawnAsAtTheNewResolution) {
  const std::string file = MakeFile("scaled.bin", CountingBytes(16 * 100));
  const struct {
    int from;
    int to;
    int scrolled;     // lines down from the top, before the change
    bool userSized;   // the user gave the frame another size before
    bool hostScales;  // the host sizes the windows with it (Wayland), else not (X11's Xft.dpi)
    bool inspector;   // the value inspector shown beside the dump
  } cases[] = {{96, 192, 0, false, true, false},  {192, 96, 0, false, true, false}, {96, 144, 0, false, true, false},
               {96, 192, 5, false, true, false},  {192, 96, 7, false, true, false}, {96, 192, 0, true, true, false},
               {192, 96, 3, true, true, false},   {96, 192, 0, false, false, false}, {192, 96, 4, false, false, false},
               {96, 192, 0, true, false, false},  {192, 96, 0, false, true, true},  {96, 192, 0, false, true, true},
               {192, 96, 0, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " dpi to " + std::to_string(c.to) + ", " + std::to_string(c.scrolled) +
                 " lines down" + (c.userSized ? ", sized by the user" : "") +
                 (c.hostScales ? ", windows sized by the host" : ", windows left as they were by the host") +
                 (c.inspector ? ", the inspector shown" : ""));
    home_.Write("config/vexlor/profile.ini", std::string("[Vexlor]\nView = \"inspector=") +
                                                 (c.inspector ? "shown" : "hidden") + " order=little\"\n");
    const Seen expected = StartedAt(c.to, c.scrolled, file);
    Seen before, after;
    std::vector<driver::Step> steps = {
        [&](driver::Probe& p) {
          if (!c.userSized) return Nudge(p);
          // Narrower than a dump line, a little taller.
          const RECTL frame = p.Rect(shell.hwndFrame);
          p.ResizeHost(shell.hwndFrame, Width(frame) * 3 / 4, Height(frame) + 10);
        },
        [&](driver::Probe& p) {
          ScrollDown(c.scrolled);
          before = Look(p);
          p.Display().ChangeResolution(c.to, c.hostScales);
          Nudge(p);
        },
        [&](driver::Probe& p) {
          after = Look(p);
          EXPECT_EQ(viewState.topLine, c.scrolled);
        },
    };
    const size_t count = steps.size();
    // An X11 screen keeps its pixels: large enough for the window at both.
    driver::ScreenOptions screen = ScreenAt(c.from);
    if (!c.hostScales) screen = {.width = 2048, .height = 1536, .dpiX = c.from, .dpiY = c.from};
    const driver::RunResult result = driver::RunMain(VexlorMain, {file}, std::move(steps), screen);
    ASSERT_EQ(result.stepsRun, count) << result.failure;
    EXPECT_NE(before.layout, expected.layout);
    EXPECT_EQ(after.layout, expected.layout);
    EXPECT_TRUE(after.top == expected.top) << "the top of the dump differs from a start at " << c.to << " dpi";
    // The frame keeps its size on the desktop, widened where a whole dump
    // line no longer fits.
    EXPECT_EQ(Height(after.frame), Height(before.frame) * c.to / c.from);
    const LONG kept = Width(before.frame) * c.to / c.from;
    EXPECT_GE(Width(after.frame), kept);
    EXPECT_GE(Width(after.client), kLineCells * after.layout.charWidth);
    if (Width(after.frame) > kept) {
      EXPECT_EQ(Width(after.client), kLineCells * after.layout.charWidth);
    }
    // The inspector lies where a start at the new resolution puts it.
    if (c.inspector) {
      EXPECT_EQ(Width(after.inspector), Width(expected.inspector));
      EXPECT_EQ(Height(after.inspector) > Height(after.client) / 2, Height(expected.inspector) > Height(expected.client) / 2);
    }
  }
}

// The Open File dialog open as the resolution doubles: each control keeps
// its place and size in the dialog, both twice as large.
TEST_F(ResolutionChange, AnOpenDialogKeepsItsControlsInPlace) {
  const std::string file = MakeFile("dialog.bin", CountingBytes(64));
  std::vector<std::pair<HWND, RECTL>> before;
  RECTL dialogBefore{};
  std::vector<driver::Step> steps = {
      [&](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [&](driver::Probe& p) {
        const HWND dialog = p.FindWindow({.text = "Open File", .parent = HWND_DESKTOP});
        ASSERT_NE(dialog, NULLHANDLE);
        dialogBefore = p.Rect(dialog);
        for (HWND control : p.FindWindows({.parent = dialog})) before.emplace_back(control, p.Rect(control));
        ASSERT_FALSE(before.empty());
        p.Display().ChangeResolution(192);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        const HWND dialog = p.FindWindow({.text = "Open File", .parent = HWND_DESKTOP});
        ASSERT_NE(dialog, NULLHANDLE);
        EXPECT_EQ(Width(p.Rect(dialog)), 2 * Width(dialogBefore));
        EXPECT_EQ(Height(p.Rect(dialog)), 2 * Height(dialogBefore));
        for (const auto& [control, was] : before) {
          const RECTL now = p.Rect(control);
          EXPECT_EQ(now.xLeft, 2 * was.xLeft) << p.Text(control);
          EXPECT_EQ(now.yBottom, 2 * was.yBottom) << p.Text(control);
          EXPECT_EQ(Width(now), 2 * Width(was)) << p.Text(control);
          EXPECT_EQ(Height(now), 2 * Height(was)) << p.Text(control);
        }
        p.Key(VK_ESC);
      },
  };
  Run({file}, std::move(steps));
}

}  // namespace
