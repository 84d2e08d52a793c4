// Comparing two files in the running program: `--compare A B`, F6 and
// Shift+F6 through the runs with the wrap note, the whole pair's counts in
// the status line, the second dump beside the first on a wide screen and
// below it in a narrow window, the differing bytes in the comparison's
// colour, and Esc back to the first file alone.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/dump_layout.h"
#include "engine/selection.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "prefs/color_prefs.h"
#include "program_fixture.h"
#include "resources/compare_ids.h"
#include "resources/iddef.h"
#include "shell/compare_state.h"
#include "shell/comparison.h"
#include "shell/inspector_state.h"
#include "shell/status_line.h"
#include "tests/kernel/loop_device.h"
#include "tests/fixtures/hidden_holes.h"

namespace {

constexpr display::FrameExtents kDecorations{1, 1, 20, 5};

std::string WithBytesChanged(std::string bytes, std::initializer_list<size_t> offsets) {
  for (const size_t at : offsets) bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
  return bytes;
}

bool StatusSays(const std::string& words) { return StatusLineText().find(words) != std::string::npos; }

std::string FrameTitle() {
  char title[512] = {};
  WinQueryWindowText(shell.hwndFrame, sizeof title, title);
  return title;
}

// Steps that let the queue run until no scan of the comparison runs, then
// run `then`.
std::vector<driver::Step> AfterTheScan(driver::Step then) {
  auto done = std::make_shared<bool>(false);
  std::vector<driver::Step> steps;
  for (int i = 0; i < 2000; ++i) {
    steps.push_back([done, then](driver::Probe& p) {
      if (*done) return p.Wait(0);
      if (CompareScanRunning()) return p.Wait(1);
      *done = true;
      then(p);
    });
  }
  return steps;
}

class CompareTest : public ProgramTest {
 protected:
  static driver::RunResult RunOn(int width, int height, int dpi, const std::vector<std::string>& args,
                                 std::vector<driver::Step> steps) {
    const size_t count = steps.size();
    driver::RunResult result = driver::RunMain(
        VexlorMain, args, std::move(steps),
        {.width = width, .height = height, .dpiX = dpi, .dpiY = dpi, .decorations = kDecorations});
    EXPECT_EQ(result.stepsRun, count) << result.failure;
    return result;
  }
};

// b is a with byte 0x1000 changed: F6 puts the cursor there and the status
// line names the run and the pair's counts; F6 again wraps onto it.
TEST_F(CompareTest, F6GoesToTheOneDifferenceAndWrapsOntoIt) {
  const std::string bytes = CountingBytes(0x3000);
  const std::string a = MakeFile("a.bin", bytes);
  const std::string b = MakeFile("b.bin", WithBytesChanged(bytes, {0x1000}));
  Run({"--compare", a, b},
      {[&](driver::Probe& p) {
         EXPECT_TRUE(Comparing());
         EXPECT_TRUE(p.Visible(compareState.pane));
         // Both files named the same way, whichever way they were given.
         EXPECT_EQ(FrameTitle(), "Vexlor:  " + DriveForm(a) + " <> " + DriveForm(b));
         p.Key(VK_F6);
       },
       [&](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), 0x1000u);
         EXPECT_TRUE(StatusSays("difference at 0x1000 (#4096), 1 byte")) << StatusLineText();
         EXPECT_TRUE(StatusSays("1 run, 1 byte differ; both files are 12288 bytes long")) << StatusLineText();
         EXPECT_FALSE(StatusSays("wrapped"));
         p.Key(VK_F6);
       },
       [&](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), 0x1000u);
         EXPECT_TRUE(StatusSays("(wrapped around the files)")) << StatusLineText();
         p.Key(VK_F6, KC_SHIFT);
       },
       [&](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), 0x1000u);
         EXPECT_TRUE(StatusSays("(wrapped around the files)")) << StatusLineText();
         p.Key(VK_ESC);
       },
       [&](driver::Probe& p) {
         // Esc: the first file alone, the cursor where it was.
         EXPECT_FALSE(Comparing());
         EXPECT_FALSE(p.Visible(compareState.pane));
         EXPECT_EQ(FrameTitle().find(" <> "), std::string::npos) << FrameTitle();
         EXPECT_EQ(CursorOffset(viewState), 0x1000u);
         EXPECT_FALSE(StatusSays("differ"));
         Nudge(p);
       }});
}

// Three runs, the last one the bytes the second file has past the first's
// end: F6 visits them in order and wraps, Shift+F6 goes back.
TEST_F(CompareTest, TheKeysVisitEveryRunInOrder) {
  const std::string bytes = CountingBytes(100);
  const std::string a = MakeFile("a.bin", bytes);
  const std::string b = MakeFile("b.bin", WithBytesChanged(bytes, {5, 6, 7, 40}) + "tail");
  struct Move {
    USHORT modifiers;
    uint64_t cursor;
    const char* note;
  };
  const std::vector<Move> moves = {
      {0, 5, "difference at 0x5 (#5), 3 bytes"},
      {0, 40, "difference at 0x28 (#40), 1 byte"},
      {0, 99, "difference at 0x64 (#100), 4 bytes (past the end of the first file)"},
      {0, 5, "difference at 0x5 (#5), 3 bytes (wrapped around the files)"},
      {KC_SHIFT, 99, "difference at 0x64 (#100), 4 bytes (past the end of the first file) (wrapped around the files)"},
      {KC_SHIFT, 40, "difference at 0x28 (#40), 1 byte"},
      {KC_SHIFT, 5, "difference at 0x5 (#5), 3 bytes"},
  };
  std::vector<driver::Step> steps = {[](driver::Probe& p) {
    EXPECT_TRUE(StatusSays("3 runs, 8 bytes differ; the files are 100 and 104 bytes long")) << StatusLineText();
    p.Key(VK_F6);
  }};
  for (size_t i = 0; i < moves.size(); ++i) {
    steps.push_back([&moves, i](driver::Probe& p) {
      SCOPED_TRACE(i);
      EXPECT_EQ(CursorOffset(viewState), moves[i].cursor);
      EXPECT_TRUE(StatusSays(moves[i].note)) << StatusLineText();
      if (i + 1 < moves.size()) {
        p.Key(VK_F6, moves[i + 1].modifiers);
      } else {
        Nudge(p);
      }
    });
  }
  Run({"--compare", a, b}, std::move(steps));
}

TEST_F(CompareTest, EqualFilesSayNoDifference) {
  const std::string a = MakeFile("a.bin", CountingBytes(50));
  const std::string b = MakeFile("b.bin", CountingBytes(50));
  Run({"--compare", a, b}, {[](driver::Probe& p) {
                              EXPECT_TRUE(StatusSays("the files are equal (50 bytes)")) << StatusLineText();
                              p.Key(VK_F6);
                            },
                            [](driver::Probe& p) {
                              EXPECT_EQ(CursorOffset(viewState), 0u);
                              EXPECT_TRUE(StatusSays("(no differences: the files are equal)")) << StatusLineText();
                              Nudge(p);
                            }});
}

// The second dump right of the first on a wide screen and below it in a
// narrow window; in both a differing byte's hex pair is drawn in the
// comparison's colour (Pink) and an agreeing one is not.
TEST_F(CompareTest, TheSecondDumpBesideOrBelowWithTheDifferencesInTheirColour) {
  const std::string bytes = CountingBytes(256);
  const std::string a = MakeFile("a.bin", bytes);
  const std::string b = MakeFile("b.bin", WithBytesChanged(bytes, {0x22}));
  auto expectMarks = [](driver::Probe& p) {
    const display::Pixel pink = Rgb(CLR_PINK);
    const display::Pixel back = Rgb(BackgroundColor());
    // Byte 2 of line 2 differs; byte 3 agrees.
    for (const int cell : {kNarrowLayout.HexCell(2), kNarrowLayout.HexCell(2) + 1})
      EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(cell, 2), pink, back), 0) << cell;
    EXPECT_EQ(CountInk(p, shell.hwndClient, CellRect(kNarrowLayout.HexCell(3), 2), pink, back), 0);
    // The pane's lines lie as the client's, below its name strip.
    const RECTL client = p.Rect(shell.hwndClient);
    const RECTL pane = p.Rect(compareState.pane);
    const LONG shift = (pane.yTop - pane.yBottom) - (client.yTop - client.yBottom);
    RECTL inPane = CellRect(kNarrowLayout.HexCell(2), 2);
    inPane.yBottom += shift;
    inPane.yTop += shift;
    EXPECT_GT(CountInk(p, compareState.pane, inPane, pink, back), 0);
  };
  for (const int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    RunOn(dpi == 96 ? 1600 : 3200, dpi == 96 ? 1000 : 2000, dpi, {"--compare", a, b},
          {[&](driver::Probe& p) {
             p.ResizeHost(shell.hwndFrame, 170 * viewState.charWidth, 40 * viewState.lineHeight);
           },
           [&](driver::Probe& p) {
             const RECTL client = p.Rect(shell.hwndClient);
             const RECTL pane = p.Rect(compareState.pane);
             EXPECT_GE(pane.xLeft, client.xRight);
             EXPECT_GE(pane.xRight - pane.xLeft, 76 * viewState.charWidth);
             EXPECT_GE(viewState.clientWidth, 76 * viewState.charWidth);
             EXPECT_EQ(pane.yTop, client.yTop);
             expectMarks(p);
             p.ResizeHost(shell.hwndFrame, 90 * viewState.charWidth, 50 * viewState.lineHeight);
           },
           [&](driver::Probe& p) {
             const RECTL client = p.Rect(shell.hwndClient);
             const RECTL pane = p.Rect(compareState.pane);
             EXPECT_LE(pane.yTop, client.yBottom);
             // As high as the client, so that it shows the client's lines.
             EXPECT_NEAR(pane.yTop - pane.yBottom, client.yTop - client.yBottom, 2 * viewState.lineHeight);
             expectMarks(p);
             Nudge(p);
           }});
  }
}

// With UTF-8 chosen, a character of two bytes split over two lines of the
// second file: its pane draws the character and the continuation mark from
// that file's own bytes, as the client draws them when the file is shown
// first, whatever the first file holds around them.
TEST_F(CompareTest, TheSecondDumpDecodesItsCharactersWithItsOwnBytesAround) {
  home_.Write("config/vexlor/profile.ini", "[Vexlor]\nView = \"inspector=hidden order=little charset=utf-8\"\n");
  const std::string split = MakeFile("split.bin", std::string(15, 'a') + "\xC3\xA9" + std::string(15, 'b'));
  const std::string plain = MakeFile("plain.bin", std::string(32, 'a'));
  const int cell15 = kNarrowLayout.CharCell(15), cell0 = kNarrowLayout.CharCell(0);
  // The pixels of the two cells (cell 15 of line 0, cell 0 of line 1), in
  // `hwnd` with its rows `shift` pixels above the client's.
  auto cells = [](driver::Probe& p, HWND hwnd, LONG shift) {
    std::vector<display::Pixel> pixels;
    for (RECTL r : {CellRect(cell15, 0), CellRect(cell0, 1)})
      for (LONG y = r.yBottom; y < r.yTop; ++y)
        for (LONG x = r.xLeft; x < r.xRight; ++x) pixels.push_back(p.PixelAt(hwnd, x, y + shift));
    return pixels;
  };
  auto wide = [](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 170 * viewState.charWidth, 40 * viewState.lineHeight); };
  std::vector<display::Pixel> shown, inPane;
  std::vector<driver::Step> first = AfterTheScan([&](driver::Probe& p) {
    shown = cells(p, shell.hwndClient, 0);
    Nudge(p);
  });
  first.insert(first.begin(), wide);
  RunOn(1600, 1000, 96, {"--compare", split, plain}, std::move(first));
  std::vector<driver::Step> second = AfterTheScan([&](driver::Probe& p) {
    const RECTL client = p.Rect(shell.hwndClient);
    const RECTL pane = p.Rect(compareState.pane);
    ASSERT_GE(pane.xLeft, client.xRight);  // beside the client
    inPane = cells(p, compareState.pane, (pane.yTop - pane.yBottom) - (client.yTop - client.yBottom));
    Nudge(p);
  });
  second.insert(second.begin(), wide);
  RunOn(1600, 1000, 96, {"--compare", plain, split}, std::move(second));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(inPane, shown);
}

std::string ProfileText(const std::filesystem::path& config) {
  std::ifstream in(config / "vexlor" / "profile.ini");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// View > Difference Colour... by the keyboard alone: Alt+V and its letter
// open the dialog with Pink chosen and named; Tab leaves the list and the
// label's letter comes back to it; Down twice picks Green, whose name shows
// at once while the dumps keep Pink until the dialog ends.  Enter gives
// Green to both dumps at once and keeps it in the profile; Esc leaves Pink
// and the profile as they were.
TEST_F(CompareTest, TheDifferenceColourDialogGivesItsColourToBothDumpsOnOk) {
  const std::string bytes = CountingBytes(256);
  const std::string a = MakeFile("a.bin", bytes);
  const std::string b = MakeFile("b.bin", WithBytesChanged(bytes, {0x22}));
  const struct {
    USHORT endKey;
    COLOR drawn;
    bool stored;
  } cases[] = {{VK_NEWLINE, CLR_GREEN, true}, {VK_ESC, CLR_PINK, false}};
  // Ink of colour c in the hex pair of byte 0x22, which differs.
  auto inkOf = [](driver::Probe& p, HWND hwnd, COLOR c) {
    RECTL r = CellRect(kNarrowLayout.HexCell(2), 2);
    if (hwnd == compareState.pane) {
      const LONG shift = p.Rect(hwnd).yTop - p.Rect(hwnd).yBottom - p.Rect(shell.hwndClient).yTop +
                         p.Rect(shell.hwndClient).yBottom;
      r.yBottom += shift;
      r.yTop += shift;
    }
    return CountInk(p, hwnd, r, Rgb(c), Rgb(BackgroundColor()));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endKey);
    std::filesystem::remove(home_.config() / "vexlor" / "profile.ini");
    HWND dialog = NULLHANDLE;
    HWND list = NULLHANDLE;
    Run({"--compare", a, b},
        {[](driver::Probe& p) { p.Char('v', KC_ALT); },
         [](driver::Probe& p) { p.Char('d'); },
         [&](driver::Probe& p) {
           dialog = Dialog(p, "Difference Colour");
           ASSERT_NE(dialog, NULLHANDLE);
           list = WinWindowFromID(dialog, ID_COMPARECOLOR_LIST);
           EXPECT_EQ(p.Focus(), list);
           EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(0xFFFF), nullptr)), 6);
           EXPECT_EQ(p.Text(WinWindowFromID(dialog, ID_COMPARECOLOR_NAME)), "Pink");
           p.Key(VK_TAB);
         },
         [&](driver::Probe& p) {
           EXPECT_EQ(p.Focus(), WinWindowFromID(dialog, DID_OK));
           p.Char('d');
         },
         [&](driver::Probe& p) {
           EXPECT_EQ(p.Focus(), list);
           p.Key(VK_DOWN);
         },
         [](driver::Probe& p) { p.Key(VK_DOWN); },
         [&](driver::Probe& p) {
           EXPECT_EQ(p.Text(WinWindowFromID(dialog, ID_COMPARECOLOR_NAME)), "Green");
           WinUpdateWindow(shell.hwndClient);
           EXPECT_GT(inkOf(p, shell.hwndClient, CLR_PINK), 0);
           p.Key(c.endKey);
         },
         [&](driver::Probe& p) {
           EXPECT_FALSE(WinIsWindow(0, dialog));
           WinUpdateWindow(shell.hwndClient);
           WinUpdateWindow(compareState.pane);
           for (const HWND dump : {shell.hwndClient, compareState.pane}) {
             EXPECT_GT(inkOf(p, dump, c.drawn), 0) << dump;
             EXPECT_EQ(inkOf(p, dump, c.drawn == CLR_PINK ? CLR_GREEN : CLR_PINK), 0) << dump;
           }
           EXPECT_EQ(ProfileText(home_.config()).find("difference=8") != std::string::npos, c.stored)
               << ProfileText(home_.config());
           Nudge(p);
         }});
  }
}

// View > Compare With... by the keyboard: the Open File dialog titled
// "Compare With" takes the second file's name, and Enter compares it.
TEST_F(CompareTest, CompareWithPicksTheSecondFileInTheOpenFileDialog) {
  const std::string a = MakeFile("a.bin", CountingBytes(100));
  const std::string b = MakeFile("b.bin", WithBytesChanged(CountingBytes(100), {7}));
  Run({a}, {[](driver::Probe& p) { p.Char('v', KC_ALT); },
            [](driver::Probe& p) { p.Char('c'); },
            [&](driver::Probe& p) {
              const HWND dialog = Dialog(p, "Compare With");
              ASSERT_NE(dialog, NULLHANDLE);
              EXPECT_FALSE(Comparing());
              WinSetDlgItemText(dialog, ID_OPEN_NAME, b.c_str());
              WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, ID_OPEN_NAME));
              p.Key(VK_NEWLINE);
            },
            [&](driver::Probe& p) {
              EXPECT_TRUE(Comparing());
              EXPECT_EQ(Dialog(p, "Compare With"), NULLHANDLE);
              EXPECT_NE(FrameTitle().find(" <> " + DriveForm(b)), std::string::npos) << FrameTitle();
              EXPECT_TRUE(StatusSays("1 run, 1 byte differ; both files are 100 bytes long")) << StatusLineText();
              Nudge(p);
            }});
}

// The second dump shows the lines the first shows, with the cursor, after
// every way of moving the view: two equal files give the same pixels in
// both dumps below their top strips (the column numbers, the name).
TEST_F(CompareTest, TheSecondDumpScrollsWithTheFirst) {
  const std::string a = MakeFile("a.bin", CountingBytes(16 * 300));
  const std::string b = MakeFile("b.bin", CountingBytes(16 * 300));
  const struct {
    const char* what;
    std::function<void(driver::Probe&)> move;
  } moves[] = {
      {"Page Down", [](driver::Probe& p) { p.Key(VK_PAGEDOWN); }},
      {"Down and Right", [](driver::Probe& p) { p.Key(VK_DOWN); p.Key(VK_RIGHT); }},
      {"the wheel", [](driver::Probe& p) { p.Wheel(shell.hwndClient, 20, 20, -2); }},
      {"the scroll bar", [](driver::Probe& p) {
         const RECTL bar = p.Rect(shell.hwndVertScroll);
         p.Click(shell.hwndVertScroll, (bar.xRight - bar.xLeft) / 2, (bar.yTop - bar.yBottom) / 3);
       }},
      {"Ctrl+End", [](driver::Probe& p) { p.Key(VK_END, KC_CTRL); }},
      {"Ctrl+Home", [](driver::Probe& p) { p.Key(VK_HOME, KC_CTRL); }},
  };
  std::vector<driver::Step> steps;
  for (size_t i = 0; i <= std::size(moves); ++i) {
    steps.push_back([&, i](driver::Probe& p) {
      if (i > 0) {
        SCOPED_TRACE(moves[i - 1].what);
        const display::Surface client = p.Pixels(shell.hwndClient);
        const display::Surface pane = p.Pixels(compareState.pane);
        const int header = client.Height() - viewState.areaHeight;
        const int rows = std::min(client.Height(), pane.Height());
        ASSERT_GT(rows, header + viewState.lineHeight);
        int differ = 0;
        for (int y = header; y < rows; ++y)
          for (int x = 0; x < viewState.clientWidth; ++x) differ += client.At(x, y) != pane.At(x, y);
        EXPECT_EQ(differ, 0) << "top line " << viewState.topLine;
      }
      if (i < std::size(moves)) {
        moves[i].move(p);
      } else {
        Nudge(p);
      }
    });
  }
  Run({"--compare", a, b}, std::move(steps));
}

// The second file followed as the first is: appended to, rewritten in
// place and cut short while compared, with no key pressed, its dump and
// the first's show the differences as they are now and the whole pair is
// counted anew.
TEST_F(CompareTest, ChangesOfTheSecondFileShowAndAreCountedAnew) {
  const std::string bytes = CountingBytes(64);
  const auto rewrite = [](const std::string& to) {
    return [to](const std::string& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << to; };
  };
  const struct {
    const char* what;
    std::function<void(const std::string& file)> change;
    const char* counts;
    bool byte22Differs;  // the hex pair of byte 0x22 in the comparison's colour
  } cases[] = {
      {"rewritten in place", rewrite(WithBytesChanged(bytes, {0x22})),
       "1 run, 1 byte differ; both files are 64 bytes long", true},
      {"appended to",
       [](const std::string& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "tail"; },
       "1 run, 4 bytes differ; the files are 64 and 68 bytes long", false},
      {"cut short", rewrite(bytes.substr(0, 32)), "1 run, 32 bytes differ; the files are 64 and 32 bytes long", true},
  };
  auto pinkIn = [](driver::Probe& p, HWND hwnd, int cell, int row) {
    RECTL r = CellRect(cell, row);
    if (hwnd == compareState.pane) {
      const LONG shift = p.Rect(hwnd).yTop - p.Rect(hwnd).yBottom - p.Rect(shell.hwndClient).yTop +
                         p.Rect(shell.hwndClient).yBottom;
      r.yBottom += shift;
      r.yTop += shift;
    }
    return CountInk(p, hwnd, r, Rgb(CLR_PINK), Rgb(BackgroundColor())) > 0;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string a = MakeFile("a.bin", bytes);
    const std::string b = MakeFile("b.bin", bytes);
    std::vector<driver::Step> steps = {[&](driver::Probe& p) {
      EXPECT_TRUE(StatusSays("the files are equal (64 bytes)")) << StatusLineText();
      EXPECT_NE(WinQueryFileWatch(compareState.pane), 0);
      c.change(b);
      Nudge(p);  // no key, no repaint asked for
    }};
    for (driver::Step& step : AfterTheScan([&](driver::Probe& p) {
           EXPECT_TRUE(StatusSays(c.counts)) << StatusLineText();
           // Byte 0x22 (line 2, byte 2) in both dumps; the second file's
           // last line as it is now.
           EXPECT_EQ(pinkIn(p, shell.hwndClient, kNarrowLayout.HexCell(2), 2), c.byte22Differs);
           EXPECT_EQ(pinkIn(p, compareState.pane, kNarrowLayout.HexCell(2), 2),
                     c.byte22Differs && compareState.size > 0x22);
           EXPECT_EQ(pinkIn(p, compareState.pane, kNarrowLayout.HexCell(0), 4), compareState.size > 64);
           std::string where;
           EXPECT_EQ(DiffersFromFullRepaint(p, &where), 0) << where;
           Nudge(p);
         }))
      steps.push_back(std::move(step));
    Run({"--compare", a, b}, std::move(steps));
  }
}

// Every pane its whole content, with the value inspector shown, on a
// screen of 1920 x 1080 pixels a unit of 96 dpi: where the screen has room
// for both dumps beside each other the comparison widens the window for
// them and gives the width back at its end; where it has not, the second
// dump lies below the first, as high as it, and the inspector right of
// both keeps its whole height, every row in it.
TEST_F(CompareTest, EveryPaneKeepsItsWholeContentWithTheInspectorShown) {
  home_.Write("config/vexlor/profile.ini", "[Vexlor]\nView = \"inspector=shown order=little\"\n");
  const std::string a = MakeFile("a.bin", CountingBytes(4096));
  const std::string b = MakeFile("b.bin", WithBytesChanged(CountingBytes(4096), {0x22}));
  const struct {
    int width;  // of the screen, in pixels of 96 dpi
    bool beside;
  } cases[] = {{1920, true}, {1200, false}};
  for (const int dpi : {96, 192}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(dpi) + " dpi, " + std::to_string(c.width));
      const int scale = dpi / 96;
      LONG widthBefore = 0;
      RunOn(c.width * scale, 1080 * scale, dpi, {a},
            {[&](driver::Probe& p) {
               widthBefore = p.Rect(shell.hwndFrame).xRight - p.Rect(shell.hwndFrame).xLeft;
               ASSERT_TRUE(StartComparison(shell.hwndClient, b.c_str()));
               Nudge(p);
             },
             [&](driver::Probe& p) {
               const RECTL client = p.Rect(shell.hwndClient);
               const RECTL pane = p.Rect(compareState.pane);
               const RECTL inspector = p.Rect(inspectorState.hwnd);
               const RECTL frame = p.Rect(shell.hwndFrame);
               const RECTL screen{0, 0, c.width * scale, 1080 * scale};
               const LONG line = 76 * viewState.charWidth;
               EXPECT_GE(frame.xLeft, screen.xLeft);
               EXPECT_LE(frame.xRight, screen.xRight);
               EXPECT_GE(viewState.clientWidth, line);  // the whole first line
               EXPECT_GE(pane.xRight - pane.xLeft, line);  // and the second
               if (c.beside) {
                 EXPECT_GT(frame.xRight - frame.xLeft, widthBefore);
                 EXPECT_GE(pane.xLeft, inspector.xRight);
                 EXPECT_EQ(pane.yTop, client.yTop);
               } else {
                 EXPECT_LE(pane.yTop, client.yBottom);
                 EXPECT_NEAR(pane.yTop - pane.yBottom, client.yTop - client.yBottom, 2 * viewState.lineHeight);
                 EXPECT_LE(pane.xRight, inspector.xLeft);
                 EXPECT_LE(inspector.yBottom, pane.yBottom);
               }
               EXPECT_GE(inspector.xLeft, client.xRight);
               EXPECT_EQ(inspector.yTop, client.yTop);
               // Every row of the inspector, one column of them.
               EXPECT_GE(inspector.yTop - inspector.yBottom,
                         static_cast<LONG>(kInspectorRows) * inspectorState.rowHeight + 2 * inspectorState.margin);
               p.Key(VK_ESC);
             },
             [&](driver::Probe& p) {
               EXPECT_FALSE(Comparing());
               EXPECT_EQ(p.Rect(shell.hwndFrame).xRight - p.Rect(shell.hwndFrame).xLeft, widthBefore);
               Nudge(p);
             }});
    }
  }
}

// A disk (a loop device over an image) against a copy of its image with
// one byte changed: F6 finds the byte, the counts name one run of one byte.
constexpr uint64_t kDiskSize = uint64_t{8} << 20;
constexpr uint64_t kDiskChanged = 0x5000A3;

TEST_F(CompareTest, ADiskAgainstACopyOfItsImageWithOneByteChanged) {
  const std::string image = MakeFile("disk.img", CountingBytes(4096));
  std::error_code error;
  std::filesystem::resize_file(image, kDiskSize, error);
  ASSERT_FALSE(error) << error.message();
  ASSERT_TRUE(vexlor::testing::WriteAt(image, kDiskSize - 2, "\x55\xAA"));
  const std::string copy = Path("copy.img");
  std::filesystem::copy_file(image, copy);
  ASSERT_TRUE(vexlor::testing::WriteAt(copy, kDiskChanged, "!"));
  std::string why;
  const std::unique_ptr<vexlor::testing::LoopDevice> loop = vexlor::testing::LoopDevice::Attach(image, why);
  if (!loop) GTEST_SKIP() << why;
  std::vector<driver::Step> steps = AfterTheScan([](driver::Probe& p) {
    EXPECT_TRUE(StatusSays("1 run, 1 byte differ; both files are 8388608 bytes long")) << StatusLineText();
    p.Key(VK_F6);
  });
  for (driver::Step& step : AfterTheScan([](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), kDiskChanged);
         EXPECT_TRUE(StatusSays("difference at 0x5000A3 (#5243043), 1 byte")) << StatusLineText();
         Nudge(p);
       }))
    steps.push_back(std::move(step));
  driver::RunMain(VexlorMain, {"--compare", loop->path(), copy}, std::move(steps));
}

// Two sparse files of 16 GiB: the whole pair's count runs in slices (the
// progress on the status line, the wait pointer); Esc stops it and keeps
// the comparison shown, Esc again ends it.
TEST_F(CompareTest, EscStopsTheScanAndKeepsTheComparison) {
  constexpr uint64_t kSize = uint64_t{16} << 30;
  const std::string a = MakeSparseFile("a.bin", kSize, "end");
  const std::string b = MakeSparseFile("b.bin", kSize, "END");
  // A long scan: the first file on a disk that does not tell where its
  // holes are, so its zeros are read and compared.
  const vexlor::testing::HiddenHoles disk;
  Run({"--compare", a, b}, {[](driver::Probe& p) {
                              EXPECT_TRUE(CompareScanRunning());
                              EXPECT_TRUE(StatusSays("Comparing: ")) << StatusLineText();
                              p.Key(VK_ESC);
                            },
                            [](driver::Probe& p) {
                              EXPECT_FALSE(CompareScanRunning());
                              EXPECT_TRUE(Comparing());
                              EXPECT_TRUE(StatusSays("(comparison scan cancelled)")) << StatusLineText();
                              EXPECT_FALSE(StatusSays("differ"));
                              p.Key(VK_ESC);
                            },
                            [](driver::Probe& p) {
                              EXPECT_FALSE(Comparing());
                              Nudge(p);
                            }});
}

}  // namespace
