// A 10 GiB sparse file: opened, shown at its end and at its start.
#include "engine/scroll_mapping.h"
#include "program_fixture.h"

namespace {

constexpr uint64_t kTenGiB = uint64_t{10} << 30;

TEST_F(ProgramTest, TenGiBFileAtItsEndAndItsStart) {
  const std::string tail = "The end of ten GiB.";  // 19 bytes: the last line holds 3 of them
  const std::string file = MakeSparseFile("ten.bin", kTenGiB + 3, tail);
  const int64_t lines = static_cast<int64_t>((kTenGiB + 3 + 15) / 16);
  Run({file}, {
      [&](driver::Probe& p) {
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
        EXPECT_EQ(viewState.fileSize, kTenGiB + 3);
        EXPECT_EQ(viewState.lineCount, static_cast<uint64_t>(lines));
        EXPECT_EQ(viewState.layout.lineCells, 80);  // the wide address
        // The first window shows the whole wide line: nothing to scroll sideways.
        EXPECT_GE(viewState.clientWidth, 80 * viewState.charWidth);
        EXPECT_EQ(viewState.horzMax, 0);
        const BarState v = Bar(p, shell.hwndVertScroll);
        EXPECT_TRUE(v.enabled);
        EXPECT_EQ(v.last, 32767);
        p.Key(VK_END);
      },
      [&](driver::Probe& p) {
        const int64_t visible = viewState.areaHeight / viewState.lineHeight;
        EXPECT_EQ(viewState.cursorLine, lines - 1);
        EXPECT_EQ(viewState.cursorColumn, 15);
        EXPECT_EQ(viewState.topLine, lines - visible);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 32767);
        // The last line shows its 3 bytes ("B." of the tail's end), the line
        // before it the tail's other printable bytes; the view's lines above
        // them hold zeros, drawn in the non-printable colour.
        const int lastRow = static_cast<int>(visible - 1);
        const auto white = Rgb(CLR_WHITE);
        const LONG charStart = viewState.layout.charStart;
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(charStart, lastRow), Rgb(CLR_BLACK), white), 0);
        EXPECT_EQ(CountInk(p, shell.hwndClient, CellRect(charStart + 4, lastRow), Rgb(CLR_BLACK), white), 0);
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(charStart + 4, lastRow - 1), Rgb(CLR_BLACK), white), 0);
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(viewState.layout.hexStart, 0), Rgb(CLR_RED), white), 0);
        // The address field is four cells wider and still in the address colour.
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(1, lastRow), Rgb(CLR_DARKGREEN), white), 0);
        p.Key(VK_HOME);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 0);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 0);
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(viewState.layout.hexStart + 3, 0), Rgb(CLR_RED),
                           Rgb(CLR_WHITE)), 0);
        // Paging from the start moves by a page, however many lines there are.
        p.Key(VK_PAGEDOWN);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, viewState.areaHeight / viewState.lineHeight);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos,
                  ScrollPosFor(viewState.topLine, viewState.topLineMax));
      },
  });
}

TEST_F(ProgramTest, FourGiBFileKeepsTheNarrowLine) {
  const std::string file = MakeSparseFile("four.bin", uint64_t{4} << 30, "x");
  Run({file}, {[&](driver::Probe&) {
    EXPECT_EQ(viewState.layout.lineCells, 76);
    EXPECT_EQ(viewState.lineCount, (uint64_t{4} << 30) / 16);
  }});
}

}  // namespace

// A file that needs the wide line, dropped on a window narrower than it,
// widens the window (its height stays); a window wide enough keeps its size.
TEST_F(ProgramTest, AWideFileWidensANarrowWindow) {
  const std::string wide = MakeSparseFile("five.bin", uint64_t{5} << 30, "x");
  const std::string narrow = MakeFile("narrow.bin", CountingBytes(64));
  SWP before{};
  Run({narrow}, {
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.layout.lineCells, 76);
        WinQueryWindowPos(shell.hwndFrame, &before);
        p.Display().UserDropFile(p.Host(shell.hwndFrame)->Id(), wide);
      },
      [&](driver::Probe& p) {
        SWP after{};
        WinQueryWindowPos(shell.hwndFrame, &after);
        EXPECT_EQ(viewState.layout.lineCells, 80);
        EXPECT_EQ(after.cx - before.cx, 4 * viewState.charWidth);
        EXPECT_EQ(after.cy, before.cy);
        EXPECT_GE(viewState.clientWidth, 80 * viewState.charWidth);
        EXPECT_EQ(viewState.horzMax, 0);
        p.Display().UserDropFile(p.Host(shell.hwndFrame)->Id(), narrow);
      },
      [&](driver::Probe&) {
        EXPECT_EQ(viewState.layout.lineCells, 76);
        SWP last{};
        WinQueryWindowPos(shell.hwndFrame, &last);
        EXPECT_EQ(last.cx, before.cx + 4 * viewState.charWidth);
      },
  });
}
