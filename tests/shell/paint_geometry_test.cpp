// Where the painter puts text: dump lines on their baseline, `descender`
// above the bottom of their cell; the column-number line on its own
// baseline above the dump area; a partly visible bottom line drawn as far
// as it shows.
#include <climits>
#include <string>

#include "program_fixture.h"

namespace {

// The lowest and highest window rows of r with a pixel other than the
// background, or {INT_MAX, INT_MIN} for none.
std::pair<LONG, LONG> InkRows(driver::Probe& p, const RECTL& r) {
  LONG low = INT_MAX, high = INT_MIN;
  for (LONG y = r.yBottom; y < r.yTop; ++y)
    for (LONG x = r.xLeft; x < r.xRight; ++x)
      if (p.PixelAt(shell.hwndClient, x, y) != Rgb(CLR_WHITE)) {
        low = std::min(low, y);
        high = std::max(high, y);
      }
  return {low, high};
}

// Cells first..first+count-1 of window row `row`, stretched down by `below`
// pixels so that ink spilling out of the cell is seen.
RECTL CellsAndBelow(int first, int count, int row, LONG below) {
  RECTL r = CellRect(first, row);
  r.xRight = r.xLeft + count * viewState.charWidth;
  r.yBottom -= below;
  return r;
}

TEST_F(ProgramTest, TextStandsOnItsBaseline) {
  // One line: "HHHH" sits on the baseline, "gjpy" hangs below it.
  const std::string file = MakeFile("base.bin", "HHHHgjpyHHHHgjpy");
  Run({file}, {[&](driver::Probe& p) {
    const ViewState& v = viewState;
    ASSERT_GE(v.descender, 2);  // an 8-point face has a real descender
    const LONG cellBottom = v.areaHeight - v.lineHeight;
    const LONG baseline = cellBottom + v.descender;
    // Characters of the character area: H (cells 61-62; the cursor covers
    // cell 59 and a pixel more) and g j p y (63-66).
    const auto [hLow, hHigh] = InkRows(p, CellsAndBelow(61, 2, 0, v.lineHeight));
    EXPECT_NEAR(hLow, baseline, 1);
    EXPECT_LT(hHigh, v.areaHeight);
    const auto [gLow, gHigh] = InkRows(p, CellsAndBelow(63, 4, 0, v.lineHeight));
    EXPECT_LT(gLow, baseline - 1);   // below the baseline...
    EXPECT_GE(gLow, cellBottom);     // ...but inside the line's own cell
    EXPECT_LT(gHigh, v.areaHeight);
    // The address and the hex digits stand on the same baseline.
    EXPECT_NEAR(InkRows(p, CellsAndBelow(0, 8, 0, v.lineHeight)).first, baseline, 1);
    EXPECT_NEAR(InkRows(p, CellsAndBelow(13, 39, 0, v.lineHeight)).first, baseline, 1);  // bytes 1-13
    // Column numbers: their baseline is `descender` above the dump area.
    RECTL header = CellsAndBelow(10, 48, -1, 0);
    EXPECT_NEAR(InkRows(p, header).first, v.areaHeight + v.descender, 1);
    EXPECT_LT(InkRows(p, header).second, v.areaHeight + v.lineHeight);
    Nudge(p);
  }});
}

// The area holds 5 whole lines and a part of the sixth: that part is drawn,
// the cut-off text of line 5 as a full repaint of a taller area shows it.
TEST_F(ProgramTest, PartlyVisibleBottomLineIsDrawn) {
  const std::string file = MakeFile("cut.bin", std::string(16 * 40, 'H'));
  display::Surface tall;
  LONG tallArea = 0;
  Run({file}, {
      [&](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 600, 300); },
      [&](driver::Probe& p) {
        tall = p.Pixels(shell.hwndClient);
        tallArea = viewState.areaHeight;
        const RECTL frame = p.Rect(shell.hwndFrame);
        // Shorter, so that the area ends half-way down line 5.
        const LONG want = 5 * viewState.lineHeight + viewState.lineHeight / 2;
        p.ResizeHost(shell.hwndFrame, 600, (frame.yTop - frame.yBottom) - (viewState.areaHeight - want));
      },
      [&](driver::Probe& p) {
        const ViewState& v = viewState;
        ASSERT_EQ(v.areaHeight, 5 * v.lineHeight + v.lineHeight / 2);
        // Painted afresh at this size (shrinking kept the old pixels).
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        WinUpdateWindow(shell.hwndClient);
        // Line 5's part: the rows of the area below line 4, which a taller
        // window shows with the same pixels (surface row 0 is the top).
        const display::Surface shown = p.Pixels(shell.hwndClient);
        const int top = shown.Height() - v.areaHeight + 5 * v.lineHeight;  // surface row of line 5's top
        int ink = 0, differ = 0;
        for (int y = top; y < shown.Height(); ++y)
          for (int x = 0; x < shown.Width(); ++x) {
            ink += shown.At(x, y) != Rgb(CLR_WHITE);
            const int tallY = y - (shown.Height() - v.areaHeight) + (tall.Height() - tallArea);
            differ += shown.At(x, y) != tall.At(x, tallY);
          }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(differ, 0);
        Nudge(p);
      },
  });
}

}  // namespace
