// The pixels of the painted dump: colour runs, the column-number line with
// its half-cell shift, the cursor's inversion, and scrolls that repaint only
// what they uncover.
#include "pm/host.h"
#include "program_fixture.h"

namespace {

// The horizontal middle of the pixels of colour c in r, or -1 when none.
double InkCentre(driver::Probe& p, const RECTL& r, display::Pixel c) {
  double sum = 0;
  int n = 0;
  for (LONG y = r.yBottom; y < r.yTop; ++y)
    for (LONG x = r.xLeft; x < r.xRight; ++x)
      if (IsInkOf(p.PixelAt(shell.hwndClient, x, y), c, Rgb(CLR_WHITE))) {
        sum += x;
        ++n;
      }
  return n == 0 ? -1 : sum / n;
}

RECTL Cells(int64_t first, int64_t count, int row) {
  RECTL r = CellRect(first, row);
  r.xRight = r.xLeft + static_cast<LONG>(count) * viewState.charWidth;
  return r;
}

TEST_F(ProgramTest, LineIsDrawnInTheColoursOfItsClasses) {
  // Line 0: 'A' (printable), 0x01 (not), then 14 printable bytes.
  std::string bytes = "A\x01" "BCDEFGHIJKLMNO";
  bytes += std::string(16, 'x');
  const std::string file = MakeFile("colours.bin", bytes);
  Run({file}, {[&](driver::Probe& p) {
    const auto Ink = [](driver::Probe& p, const RECTL& r, display::Pixel colour) {
      return CountInk(p, shell.hwndClient, r, colour, Rgb(CLR_WHITE));
    };
    const auto green = Rgb(CLR_DARKGREEN), black = Rgb(CLR_BLACK), red = Rgb(CLR_RED);
    // The address of line 1 (no cursor there): dark green only.
    EXPECT_GT(Ink(p, Cells(0, 9, 1), green), 0);
    EXPECT_EQ(Ink(p, Cells(0, 9, 1), black), 0);
    // Byte 1 (0x01) on line 0: its hex pair and its "." are red.
    EXPECT_GT(Ink(p, Cells(13, 2, 0), red), 0);
    EXPECT_EQ(Ink(p, Cells(13, 2, 0), black), 0);
    EXPECT_GT(Ink(p, Cells(60, 1, 0), red), 0);
    // Byte 2 ('B'): black hex pair and character.
    EXPECT_GT(Ink(p, Cells(16, 2, 0), black), 0);
    EXPECT_EQ(Ink(p, Cells(16, 2, 0), red), 0);
    EXPECT_GT(Ink(p, Cells(61, 1, 0), black), 0);
    // The blanks between the fields show only the background.
    for (int64_t blank : {9, 12, 15, 57, 58, 75}) {
      SCOPED_TRACE(blank);
      EXPECT_EQ(CountColor(p, shell.hwndClient, Cells(blank, 1, 1), Rgb(CLR_WHITE)), Area(Cells(blank, 1, 1)));
    }
    // The last line's empty positions show the background too.
    // (Line 1 is full; past the end of the dump only background.)
    RECTL below = Cells(0, 76, 2);
    EXPECT_EQ(CountColor(p, shell.hwndClient, below, Rgb(CLR_WHITE)), Area(below));
  }});
}

TEST_F(ProgramTest, ColumnNumbersStandHalfACellRight) {
  const std::string file = MakeFile("cols.bin", std::string(64, 'W'));
  Run({file}, {[&](driver::Probe& p) {
    const LONG cw = viewState.charWidth, lh = viewState.lineHeight;
    const auto green = Rgb(CLR_DARKGREEN);
    for (int i : {1, 7, 15}) {
      SCOPED_TRACE(i);
      // The digit of byte i over the gap between the two hex digits of byte i.
      const LONG gap = (10 + 3 * i + 1) * cw;
      const RECTL header{gap - cw, viewState.areaHeight, gap + cw, viewState.areaHeight + lh};
      const double centre = InkCentre(p, header, green);
      ASSERT_GE(centre, 0);
      EXPECT_NEAR(centre, gap, cw / 2.0);
      EXPECT_GT(centre, gap - cw / 2.0 + 0.5);  // not where an unshifted digit would be
    }
    // The two rows of background above the column-number line.
    const RECTL top{0, viewState.areaHeight + lh, 76 * cw, viewState.areaHeight + lh + 2};
    EXPECT_EQ(CountColor(p, shell.hwndClient, top, Rgb(CLR_WHITE)), Area(top));
  }});
}

TEST_F(ProgramTest, CursorInvertsHexPairAndTheCharacterCellOneWider) {
  const std::string file = MakeFile("cursor.bin", std::string(32, ' '));  // blanks: no ink
  Run({file}, {
      [&](driver::Probe& p) { p.Key(VK_RIGHT); },
      [&](driver::Probe& p) {
        const HWND c = shell.hwndClient;
        const LONG cw = viewState.charWidth;
        const auto black = Rgb(CLR_BLACK);
        // Byte 1's hex cells (13-14) of line 0: the background inverted,
        // except where the digits "20" are (black becomes white).
        const RECTL hex = Cells(13, 2, 0);
        EXPECT_GT(CountColor(p, c, hex, black), Area(hex) / 2);
        // The character cell (60) and one more pixel column.
        RECTL chr = Cells(60, 1, 0);
        chr.xRight += 1;
        EXPECT_EQ(CountColor(p, c, chr, black), Area(chr));
        const RECTL after{chr.xRight, chr.yBottom, chr.xRight + 1, chr.yTop};
        EXPECT_EQ(CountColor(p, c, after, black), 0);
        // The old place of the cursor is back to normal.
        const RECTL old = Cells(59, 1, 0);
        EXPECT_EQ(CountColor(p, c, RECTL{old.xLeft + 1, old.yBottom, old.xRight, old.yTop}, black), 0);
        // The column-number line is never marked.
        const RECTL header{13 * cw, viewState.areaHeight, 15 * cw, viewState.areaHeight + viewState.lineHeight};
        EXPECT_EQ(CountColor(p, c, header, black), 0);
      },
  });
}

TEST_F(ProgramTest, OneLineScrollRepaintsOnlyTheUncoveredStrip) {
  // Every line shows 'A's; then the file changes to 'B's.  After a one-line
  // scroll only the newly uncovered bottom line shows the new bytes: the
  // rest was moved, not repainted.
  const std::string file = MakeFile("scroll.bin", std::string(16 * 500, 'A'));
  display::Surface before;
  Run({file}, {
      // The cursor in the middle of the view stays on its byte.
      [&](driver::Probe& p) { for (int i = 0; i < 5; ++i) p.Key(VK_DOWN); },
      [&](driver::Probe& p) {
        before = p.Pixels(shell.hwndClient);
        // Only what the scroll repaints shows the new bytes: the live view,
        // which would repaint the whole dump for the change, is off.
        WinWatchFile(NULLHANDLE, kNoFile);
        MakeFile("scroll.bin", std::string(16 * 500, 'B'));
        WinSendMsg(shell.hwndClient, WM_VSCROLL, nullptr, MPFROM2SHORT(0, SB_LINEDOWN));
        Nudge(p);
      },
      [&](driver::Probe& p) {
        const display::Surface after = p.Pixels(shell.hwndClient);
        const int lh = viewState.lineHeight;
        const int areaTop = after.Height() - viewState.areaHeight;  // surface rows are top-down
        const int visible = viewState.areaHeight / lh;
        ASSERT_EQ(viewState.topLine, 1);
        EXPECT_EQ(viewState.cursorLine, 5);
        // A row below the old surface was moved from nowhere: it differs.
        auto rowsEqual = [&](int afterRow, int beforeRow) {
          if (beforeRow >= before.Height()) return false;
          for (int x = 0; x < after.Width(); ++x)
            if (after.At(x, afterRow) != before.At(x, beforeRow)) return false;
          return true;
        };
        // The moved lines are the old lines one line higher.
        int moved = 0;
        for (int y = areaTop; y < areaTop + (visible - 1) * lh; ++y) moved += rowsEqual(y, y + lh);
        EXPECT_EQ(moved, (visible - 1) * lh);
        // The bottom whole line was painted from the file as it is now.
        bool repainted = false;
        for (int y = areaTop + (visible - 1) * lh; y < areaTop + visible * lh; ++y)
          repainted |= !rowsEqual(y, y) && !rowsEqual(y, y + lh);
        EXPECT_TRUE(repainted);
        // The column-number line did not move.
        for (int y = 0; y < areaTop; ++y) EXPECT_TRUE(rowsEqual(y, y)) << y;
      },
  });
}

TEST_F(ProgramTest, ResizeKeepsTheTopLeftAndPaintsOnlyTheNewStrips) {
  const std::string file = MakeFile("resize.bin", std::string(16 * 500, 'A'));
  display::Surface before;
  Run({file}, {
      [&](driver::Probe& p) {
        before = p.Pixels(shell.hwndClient);
        // Only what the resize repaints shows the new bytes: the live view,
        // which would repaint the whole dump for the change, is off.
        WinWatchFile(NULLHANDLE, kNoFile);
        MakeFile("resize.bin", std::string(16 * 500, 'B'));
        const RECTL frame = p.Rect(shell.hwndFrame);
        p.ResizeHost(shell.hwndFrame, frame.xRight - frame.xLeft, frame.yTop - frame.yBottom + 5 * viewState.lineHeight);
      },
      [&](driver::Probe& p) {
        const display::Surface after = p.Pixels(shell.hwndClient);
        ASSERT_GT(after.Height(), before.Height());
        // The old part still shows the old bytes at the same place.
        int same = 0;
        for (int y = 0; y < before.Height(); ++y) {
          bool equal = true;
          for (int x = 0; x < before.Width(); ++x) equal &= after.At(x, y) == before.At(x, y);
          same += equal;
        }
        EXPECT_EQ(same, before.Height());
        // The uncovered strip shows the file as it is now: the new bytes.
        bool fresh = false;
        for (int y = before.Height(); y < after.Height() - 2 && !fresh; ++y)
          for (int x = 0; x < after.Width(); ++x) fresh |= after.At(x, y) != after.At(0, y);
        EXPECT_TRUE(fresh);
        // The state follows the new size.
        RECTL client{};
        WinQueryWindowRect(shell.hwndClient, &client);
        EXPECT_EQ(viewState.areaHeight, client.yTop - viewState.lineHeight - 2);
        EXPECT_EQ(viewState.viewRect.yTop - viewState.viewRect.yBottom, viewState.areaHeight);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).last, 500 - viewState.areaHeight / viewState.lineHeight);
      },
  });
}

TEST_F(ProgramTest, HorizontalScrollMovesTheColumnNumbersToo) {
  const std::string file = MakeFile("wide.bin", std::string(64, 'W'));
  Run({file}, {
      [&](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 40 * viewState.charWidth, 300); },
      [&](driver::Probe& p) {
        WinSendMsg(shell.hwndClient, WM_HSCROLL, nullptr, MPFROM2SHORT(0, SB_LINERIGHT));
        Nudge(p);
      },
      [&](driver::Probe& p) {
        ASSERT_EQ(viewState.horzPos, 1);
        EXPECT_EQ(Bar(p, shell.hwndHorzScroll).pos, 1);
        const LONG cw = viewState.charWidth, lh = viewState.lineHeight;
        const LONG gap = (10 + 3 * 2 + 1) * cw - viewState.viewRect.xLeft;
        const RECTL header{gap - cw, viewState.areaHeight, gap + cw, viewState.areaHeight + lh};
        EXPECT_NEAR(InkCentre(p, header, Rgb(CLR_DARKGREEN)), gap, cw / 2.0);
      },
  });
}

TEST_F(ProgramTest, RepaintShowsTheFileAsItIsNow) {
  const std::string file = MakeFile("changing.bin", std::string(16 * 10, 'A'));
  Run({file}, {
      [&](driver::Probe& p) {
        // Shrunk to 3 lines: lines that no longer exist show the background.
        MakeFile("changing.bin", std::string(16 * 3, 'A'));
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        const RECTL gone = Cells(0, 76, 5);
        EXPECT_EQ(CountColor(p, shell.hwndClient, gone, Rgb(CLR_WHITE)), Area(gone));
        EXPECT_GT(CountInk(p, shell.hwndClient, Cells(0, 9, 2), Rgb(CLR_DARKGREEN), Rgb(CLR_WHITE)), 0);
        // Deleted: the open file still reads; gone from the disk, nothing breaks.
        std::filesystem::remove(file);
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        p.Key(VK_DOWN);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, 1);
        // End goes to the last line of the file as it is now (3 lines), not
        // of the file as it was opened; growth is followed as well
        // (file_follow_test.cpp).
        p.Key(VK_END);
      },
      [&](driver::Probe&) {
        EXPECT_EQ(viewState.lineCount, 3u);
        EXPECT_EQ(viewState.cursorLine, 2);
      },
  });
}

TEST_F(ProgramTest, WindowSmallerThanOneLine) {
  const std::string file = MakeFile("tiny.bin", CountingBytes(16 * 100));
  Run({file}, {
      [&](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 30, 30); },
      [&](driver::Probe& p) {
        p.Key(VK_DOWN);
        p.Key(VK_END);
        p.Key(VK_PAGEUP);
        p.Key(VK_RIGHT);
        p.Click(shell.hwndClient, 1, 1);
      },
      [&](driver::Probe& p) {
        EXPECT_GE(viewState.cursorLine, 0);
        EXPECT_LE(viewState.cursorLine, 99);
        EXPECT_GE(viewState.cursorColumn, 0);
        EXPECT_LE(viewState.cursorColumn, 15);
        p.ResizeHost(shell.hwndFrame, 700, 500);
        p.Key(VK_HOME);
      },
      [&](driver::Probe&) {
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 0);
      },
  });
}

}  // namespace
