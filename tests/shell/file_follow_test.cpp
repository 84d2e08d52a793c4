// The view follows the file as it is now: a file that shrinks, grows or is
// deleted while it is shown, noticed when the window repaints, scrolls or
// moves the cursor.
#include "pm/host.h"
#include "program_fixture.h"

namespace {

RECTL Row(int row) {
  RECTL r = CellRect(0, row);
  r.xRight = r.xLeft + 76 * viewState.charWidth;
  return r;
}

bool RowIsBackground(driver::Probe& p, int row) {
  const RECTL r = Row(row);
  return CountColor(p, shell.hwndClient, r, Rgb(CLR_WHITE)) == Area(r);
}

int64_t Visible() { return viewState.areaHeight / viewState.lineHeight; }

// All 76 cells of the dump line at window row `row`.
RECTL Cells(int row) { return Row(row); }

// These tests look at what a repaint, a scroll or a key notices by itself:
// the live view, which would show each change before them, is off.
void WithoutLiveView() { WinWatchFile(NULLHANDLE, kNoFile); }

void ExpectSameAsFullRepaint(driver::Probe& p) {
  std::string where;
  EXPECT_EQ(DiffersFromFullRepaint(p, &where), 0) << where;
}

TEST_F(ProgramTest, FileThatShrinksWhileShownRefitsTheViewOnARepaint) {
  const std::string file = MakeFile("shrink.bin", CountingBytes(16 * 500));
  Run({file}, {
      [&](driver::Probe& p) { p.Key(VK_END); },
      [&](driver::Probe& p) {
        ASSERT_EQ(viewState.cursorLine, 499);
        ASSERT_GT(viewState.topLine, 400);
        WithoutLiveView();
        MakeFile("shrink.bin", CountingBytes(16 * 3 + 5));  // 4 lines
        // A repaint of one small corner is enough to notice.
        RECTL corner{0, 0, 4, 4};
        WinInvalidateRect(shell.hwndClient, &corner, FALSE);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 4u);
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 3);
        const BarState bar = Bar(p, shell.hwndVertScroll);
        EXPECT_EQ(bar.last, 0);
        EXPECT_FALSE(bar.enabled);
        // The whole dump was repainted: no old row stays behind.
        EXPECT_FALSE(RowIsBackground(p, 3));
        for (int row = 4; row < Visible(); ++row) {
          SCOPED_TRACE(row);
          EXPECT_TRUE(RowIsBackground(p, row));
        }
        ExpectSameAsFullRepaint(p);
        // Keys act on the file as it is: Down stops at the last line.
        p.Key(VK_DOWN);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, 3);
        ExpectSameAsFullRepaint(p);
      },
  });
}

TEST_F(ProgramTest, FileThatShrinksToNothingKeepsTheCursorOnTheFirstByte) {
  const std::string file = MakeFile("empty.bin", CountingBytes(16 * 40));
  Run({file}, {
      [&](driver::Probe& p) {
        for (int i = 0; i < 3; ++i) p.Key(VK_DOWN);
        p.Key(VK_RIGHT);
      },
      [&](driver::Probe& p) {
        WithoutLiveView();
        MakeFile("empty.bin", "");
        p.Key(VK_LEFT);  // a cursor move notices it
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 0u);
        EXPECT_EQ(viewState.cursorLine, 0);
        EXPECT_EQ(viewState.cursorColumn, 0);
        EXPECT_TRUE(RowIsBackground(p, 1));
        ExpectSameAsFullRepaint(p);
      },
  });
}

TEST_F(ProgramTest, FileThatGrowsWhileShownShowsItsNewLinesAndScrolls) {
  const std::string file = MakeFile("grow.bin", CountingBytes(16 * 3));
  Run({file}, {
      [&](driver::Probe& p) {
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
        WithoutLiveView();
        std::ofstream(file, std::ios::binary | std::ios::app) << CountingBytes(16 * 197);
        for (int i = 0; i < 5; ++i) p.Key(VK_DOWN);  // past the old last line
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 200u);
        EXPECT_EQ(viewState.cursorLine, 5);
        const BarState bar = Bar(p, shell.hwndVertScroll);
        EXPECT_TRUE(bar.enabled);
        EXPECT_EQ(bar.last, 200 - Visible());
        for (int row : {3, 10}) {
          SCOPED_TRACE(row);
          EXPECT_GT(CountInk(p, shell.hwndClient, Cells(row), Rgb(CLR_DARKGREEN), Rgb(CLR_WHITE)), 0);
        }
        ExpectSameAsFullRepaint(p);
        // Grown again; a scroll-bar page (a message of its own) notices it
        // before it moves.
        std::ofstream(file, std::ios::binary | std::ios::app) << CountingBytes(16 * 100);
        WinPostMsg(shell.hwndClient, WM_VSCROLL, nullptr, MPFROM2SHORT(0, SB_PAGEDOWN));
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 300u);
        EXPECT_EQ(viewState.topLine, Visible());
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).last, 300 - Visible());
        ExpectSameAsFullRepaint(p);
      },
  });
}

TEST_F(ProgramTest, FileDeletedWhileShownStaysReadable) {
  const std::string file = MakeFile("deleted.bin", CountingBytes(16 * 300));
  Run({file}, {
      [&](driver::Probe& p) {
        std::filesystem::remove(file);
        p.Key(VK_PAGEDOWN);
        p.Key(VK_DOWN);
      },
      [&](driver::Probe& p) {
        // The open file still reads: the view goes on showing it.
        EXPECT_EQ(viewState.lineCount, 300u);
        EXPECT_EQ(viewState.topLine, Visible());
        EXPECT_GT(CountInk(p, shell.hwndClient, Cells(0), Rgb(CLR_DARKGREEN), Rgb(CLR_WHITE)), 0);
        ExpectSameAsFullRepaint(p);
      },
  });
}

// Two repaints with the file truncated, then grown with other bytes, in
// between: each shows the file of its moment, also where the kernel's
// read-ahead block still held the old bytes.
TEST_F(ProgramTest, FileTruncatedAndGrownBetweenTwoRepaints) {
  const std::string file = MakeFile("between.bin", std::string(16 * 10, 'A'));
  auto charArea = [](driver::Probe& p, int row) {
    std::vector<display::Pixel> px;
    const RECTL r = Cells(row);
    for (LONG y = r.yBottom; y < r.yTop; ++y)
      for (LONG x = 59 * viewState.charWidth; x < 75 * viewState.charWidth; ++x)
        px.push_back(p.PixelAt(shell.hwndClient, x, y));
    return px;
  };
  std::vector<display::Pixel> lineOfA;
  Run({file}, {
      [&](driver::Probe& p) {
        lineOfA = charArea(p, 6);
        WithoutLiveView();
        std::filesystem::resize_file(file, 16 * 3);
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 3u);
        for (int row = 3; row < 10; ++row) EXPECT_TRUE(RowIsBackground(p, row)) << row;
        std::ofstream(file, std::ios::binary | std::ios::app) << std::string(16 * 7, 'B');
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 10u);
        EXPECT_EQ(charArea(p, 1), lineOfA);
        EXPECT_NE(charArea(p, 6), lineOfA);  // the new 'B's, not the old 'A's
        ExpectSameAsFullRepaint(p);
      },
  });
}

}  // namespace
