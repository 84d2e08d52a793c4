// The dialogs in the running program: the bad-argument start-up, Esc and
// Enter in each dialog, the Open File dialog's typed names and failed opens,
// the Preferences dialog's picks, and Print File before printing exists.
#include <unistd.h>

#include "files/current_place.h"
#include "platform/kernel/drives/drive_state.h"
#include "prefs/color_dlg.h"
#include "prefs/color_prefs.h"
#include "program_fixture.h"
#include "resources/iddef.h"

namespace {

// The current drive and directory, "C:\\dir".
std::string CurrentPlace() {
  char place[4096] = {};
  // The buffer starts zeroed, so the text ends properly and is empty if nothing is written.
  QueryCurDirText(place, sizeof(place));
  return place;
}

// Holds up to 299 characters and the closing zero; a longer text would come back cut. The longest
// name compared in full below has 101.
std::string ItemText(HWND dialog, USHORT id) {
  char text[300] = {};
  WinQueryWindowText(WinWindowFromID(dialog, id), sizeof(text), text);
  return text;
}

TEST_F(ProgramTest, BadArgumentGivesTwoBoxesThenTheDialogThenTheFile) {
  const std::string file = MakeFile("good.bin", CountingBytes(16 * 300));
  // A box that fails to appear adds no entry, and the steps go on. The comparison after Run then
  // shows which one was absent or out of order.
  std::vector<std::string> seen;
  Run({Path("missing.bin")}, {
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, UnableToOpen(Path("missing.bin"), "No such file or directory")) != NULLHANDLE) seen.push_back("Unable to open file");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, "Invalid file name parameter") != NULLHANDLE) seen.push_back("Invalid file name parameter");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);
        seen.push_back("Open File");
        EXPECT_EQ(p.Focus(), WinWindowFromID(dialog, ID_OPEN_NAME));  // the first tab stop
        EXPECT_FALSE(p.Enabled(shell.hwndFrame));                       // modal
        p.Type(file);
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Open File"), NULLHANDLE);
        // Shown as if it had been named on the command line.
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
        // 300 lines of 16 bytes each, the size the file was made with.
        EXPECT_EQ(viewState.lineCount, 300u);
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 0);
        EXPECT_EQ(viewState.cursorColumn, 0);
        EXPECT_TRUE(Bar(p, shell.hwndVertScroll).enabled);
        // Ink in the default address colour shows that the dump was painted, not just that the
        // view state was filled in.
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(1, 0), Rgb(CLR_DARKGREEN), Rgb(CLR_WHITE)), 0);
      },
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Unable to open file", "Invalid file name parameter", "Open File"}));
}

TEST_F(ProgramTest, BadArgumentThenCancelLeavesTheWindowEmpty) {
  Run({Path("missing.bin")}, {
      [](driver::Probe& p) { p.Key(VK_ENTER); },
      [](driver::Probe& p) { p.Key(VK_ENTER); },
      [](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        // One top-level window means that both message boxes and the dialog are gone and the frame
        // alone is left.
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor");
        EXPECT_EQ(viewState.fileHandle, kNoFile);
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
        EXPECT_TRUE(p.Enabled(shell.hwndFrame));
      },
  });
}

// The opener is a function because the dialogs are reached in different ways: some by a Ctrl key,
// another by a posted command.
struct DialogKeyCase {
  const char* title;
  std::function<void(driver::Probe&)> open;
  USHORT key;
};

// Esc and Enter end each dialog and give the main window back; neither
// changes the file shown.
TEST_F(ProgramTest, EscAndEnterEndEachDialog) {
  const std::string file = MakeFile("data.bin", CountingBytes(16 * 100));
  // The inner lambda copies the character, since it is called long after the outer one has
  // returned and its parameter is gone.
  const auto ctrl = [](char c) { return [c](driver::Probe& p) { p.Char(c, KC_CTRL); }; };
  const auto about = [](driver::Probe&) {
    // A posted command returns at once, so the step can finish, and the dialog opens when the
    // program next reads its queue.
    WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_ABOUT), nullptr);
  };
  // Open File is paired with Esc alone. Enter in it opens the typed name, which the tests further
  // down cover.
  const DialogKeyCase cases[] = {
      {"Open File", ctrl('o'), VK_ESC},
      {"Preferred Colors", ctrl('c'), VK_ESC},
      {"Preferred Colors", ctrl('c'), VK_ENTER},
      {"Vexlor", about, VK_ESC},
      {"Vexlor", about, VK_ENTER},
  };
  for (const DialogKeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.title << " key " << c.key);
    Run({file}, {
        [&](driver::Probe& p) {
          p.Key(VK_DOWN);
          c.open(p);
          Nudge(p);
        },
        [&](driver::Probe& p) {
          const HWND dialog = Dialog(p, c.title);
          ASSERT_NE(dialog, NULLHANDLE);
          // The About dialog's title is also the frame's title when no file is open, so a search
          // by title could find the frame instead.
          EXPECT_NE(dialog, shell.hwndFrame);
          EXPECT_FALSE(p.Enabled(shell.hwndFrame));
          p.Key(c.key);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          EXPECT_TRUE(p.Enabled(shell.hwndFrame));
          EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
          EXPECT_EQ(viewState.cursorLine, 1);
          // Enter in Preferred Colors commits, but nothing was picked, so the background must
          // still be the default.
          EXPECT_EQ(colorPrefs.background, kDefaultColorPrefs.background);
        },
    });
  }
}

TEST_F(ProgramTest, OpenFileByTypedNameAndEnter) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 300));
  // 40 bytes make lines of 16, 16 and 8, hence the line count of 3 expected at the end.
  const std::string second = MakeFile("second.bin", CountingBytes(40));
  Run({first}, {
      [](driver::Probe& p) { p.Key(VK_END); p.Key(VK_RIGHT); },
      [&](driver::Probe& p) {
        // The first file must be scrolled and its cursor moved, or the zeros checked after the
        // second open would hold without any reset.
        ASSERT_GT(viewState.topLine, 0);
        p.Char('o', KC_CTRL);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        p.Type(second);
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(second));
        EXPECT_EQ(viewState.lineCount, 3u);
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 0);
        EXPECT_EQ(viewState.cursorColumn, 0);
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);  // three lines fit
      },
  });
}

// A failed open keeps the file shown: its view, scroll bars, picture and
// title stay as they were, in the dialog and after it is cancelled.
TEST_F(ProgramTest, FailedOpenInTheDialogKeepsTheFileShown) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 500));
  // Filled in by the second step and read by later ones, so it has to outlive them all. The file
  // has 500 lines, which a SHORT holds easily.
  SHORT topLine = 0;
  display::Surface before;
  // Run twice, once behind the open dialog and once after it has closed, against the scroll
  // position and picture saved before the dialog was opened.
  const auto unchanged = [&](driver::Probe& p) {
    EXPECT_NE(viewState.fileHandle, kNoFile);
    EXPECT_EQ(viewState.lineCount, 500u);
    EXPECT_EQ(viewState.topLine, topLine);
    EXPECT_TRUE(Bar(p, shell.hwndVertScroll).enabled);
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
    EXPECT_EQ(DifferingPixels(p.Pixels(shell.hwndClient), before), 0);
  };
  Run({file}, {
      [](driver::Probe& p) {
        ASSERT_TRUE(Bar(p, shell.hwndVertScroll).enabled);
        p.Key(VK_PAGEDOWN);
      },
      [&](driver::Probe& p) {
        topLine = viewState.topLine;
        ASSERT_GT(topLine, 0);
        // Taken before Ctrl+O, while the file is shown and no open has been tried yet.
        before = p.Pixels(shell.hwndClient);
        p.Char('o', KC_CTRL);
      },
      [&](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        p.Type(Path("missing.bin"));
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        ASSERT_NE(MessageBoxWith(p, "Unable to open file"), NULLHANDLE);
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);  // stays for another try
        // The failed name stays in the field, ready to be corrected.
        EXPECT_EQ(ItemText(dialog, ID_OPEN_NAME), Path("missing.bin"));
        unchanged(p);
        p.Key(VK_ESC);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        unchanged(p);
        // The file still reads: the cursor moves over its bytes.
        p.Key(VK_DOWN);
      },
      [&](driver::Probe&) { EXPECT_EQ(viewState.cursorLine, topLine + 1); },
  });
}

// Whatever the name field shows is what Open opens: files whose full names
// are 79, 80 and 81 characters long lie side by side, and each typed text
// (cut by the field at 80) opens the file of the name the field shows.
TEST_F(ProgramTest, OpenOpensTheWholeShownName) {
  const std::string prefix = Path("");
  // nameOfLength subtracts the prefix and the four characters of ".bin" from an unsigned length,
  // so a long prefix would wrap round to a huge count. This limit leaves room to spare.
  ASSERT_LT(prefix.size(), 60u);
  // With a prefix of 40 characters, a length of 79 gives 35 letters: 40 + 35 + 4 = 79.
  const auto nameOfLength = [&](size_t length) { return prefix + std::string(length - prefix.size() - 4, 'n') + ".bin"; };
  const std::string n79 = nameOfLength(79), n80 = n79 + "x", n81 = n80 + "y";
  // The three files hold 1, 2 and 3 lines, so the line count alone tells which of them was opened.
  MakeFile(n79.substr(prefix.size()), std::string(16 * 1, 'a'));
  MakeFile(n80.substr(prefix.size()), std::string(16 * 2, 'b'));
  MakeFile(n81.substr(prefix.size()), std::string(16 * 3, 'c'));
  // Where the typed text is 81 or 84 characters long, the expected count is 2. A count of 3 would
  // mean that the 81-character file was opened behind a field showing 80.
  const struct {
    std::string typed;
    std::string shown;
    uint64_t lines;
  } cases[] = {
      {n79, n79, 1},
      {n80, n80, 2},
      {n81, n80, 2},  // the field takes 80 characters
      {n81 + "zzz", n80, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.size());
    Run({}, {
        [](driver::Probe& p) { p.Char('o', KC_CTRL); },
        [&](driver::Probe& p) {
          ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
          p.Type(c.typed);
        },
        [&](driver::Probe& p) {
          // The field is checked before Enter, so a wrong cut is told apart from a wrong open.
          EXPECT_EQ(ItemText(Dialog(p, "Open File"), ID_OPEN_NAME), c.shown);
          p.Key(VK_ENTER);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(c.shown));
          EXPECT_EQ(viewState.lineCount, c.lines);
        },
    });
  }
}

// A long name taken from the Files list and extended by one typed
// character opens the extended name, not the listed one.
TEST_F(ProgramTest, ListedLongNameExtendedByATypedCharacter) {
  std::filesystem::create_directories(dir_ / "place");
  // At 100 characters the name is already past the 80 that the field takes from typing, as the
  // test above shows, and one more must still go in.
  const std::string listed(100, 'l');
  MakeFile("place/" + listed, std::string(16, 'a'));
  // Four lines against the listed file's one, so the line count at the end shows which was opened.
  const std::string extended = MakeFile("place/" + listed + "x", std::string(16 * 4, 'b'));
  // The dialog starts in the current directory, so moving here makes its Files list show just
  // these two names.
  InDirectory in(dir_ / "place");
  Run({}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [&](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);
        for (int i = 0; i < 3; ++i) p.Key(VK_TAB);  // name, Drives, Directories, Files
        p.Key(VK_DOWN);
      },
      [&](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        // One name is the beginning of the other, so the test makes sure that the shorter one was
        // selected before it adds to it.
        ASSERT_EQ(ItemText(dialog, ID_OPEN_NAME), listed);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, ID_OPEN_NAME));
        // End puts the insertion point behind the last letter, so the x is appended and does not
        // replace or split the name.
        p.Key(VK_END);
        p.Type("x");
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(ItemText(Dialog(p, "Open File"), ID_OPEN_NAME), listed + "x");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(extended));
        EXPECT_EQ(viewState.lineCount, 4u);
      },
  });
}

// The "Filename" label's box reaches under the name field: typed text shows
// from the field's left edge all the same.
TEST_F(ProgramTest, NameFieldShowsWholeBesideItsLabel) {
  Run({}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        // W is a wide letter with strokes from its left side on, so a covered left edge takes away
        // much of its ink.
        p.Type("WWWW");
      },
      [](driver::Probe& p) {
        const HWND field = WinWindowFromID(Dialog(p, "Open File"), ID_OPEN_NAME);
        RECTL r{};
        WinQueryWindowRect(field, &r);
        int dark = 0;
        for (LONG y = r.yBottom; y < r.yTop; ++y)
          for (LONG x = 0; x < 24; ++x) dark += (p.PixelAt(field, x, y) & 0xFF) < 0x60;
        EXPECT_GT(dark, 10) << "the start of the typed text is hidden";
        p.Key(VK_ESC);
      },
  });
}

// The keyboard walk: Tab to the Files list, Down selects the first file and
// names it, Enter opens it.
TEST_F(ProgramTest, FilesListOpensWithEnter) {
  std::filesystem::create_directories(dir_ / "place");
  // 20 bytes fill one line and 4 bytes of a second, hence the line count of 2. It is the sole file
  // here, so Down can select no other.
  const std::string file = MakeFile("place/only.bin", CountingBytes(20));
  InDirectory in(dir_ / "place");
  Run({}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        for (int i = 0; i < 3; ++i) p.Key(VK_TAB);  // name, Drives, Directories, Files
        p.Key(VK_DOWN);
      },
      [&](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        EXPECT_EQ(p.Focus(), WinWindowFromID(dialog, ID_OPEN_FILES));
        // Selecting in the list puts the bare name in the field, without its directory, and Enter
        // then opens it from the directory shown.
        EXPECT_EQ(ItemText(dialog, ID_OPEN_NAME), "only.bin");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
        EXPECT_EQ(viewState.lineCount, 2u);
      },
  });
}

// Esc keeps the drive and directory the dialog moved to: the next Open
// starts there.  Pasting nothing into the name field changes nothing.
TEST_F(ProgramTest, NextOpenStartsWhereTheLastStopped) {
  // Makes both levels in one call; inner is the directory that the dialog moves into.
  std::filesystem::create_directories(dir_ / "top" / "inner");
  InDirectory in(dir_ / "top");
  Run({}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [&](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);
        EXPECT_EQ(CurrentPlace(), DriveForm(Path("top")));
        // "..", then "inner": select the second item.
        WinSendDlgItemMsg(dialog, ID_OPEN_DIRS, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
        // The message is sent, not posted, so the move is complete when the call returns.
        // Selecting the item is enough; no Enter or double click is needed.
        EXPECT_EQ(CurrentPlace(), DriveForm(Path("top/inner")));
        EXPECT_TRUE(ItemText(dialog, ID_OPEN_CURDIR).ends_with("\\top\\inner"));
        p.Char('v', KC_CTRL);  // the focus is in the empty name field
      },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);
        EXPECT_EQ(ItemText(dialog, ID_OPEN_NAME), "");
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        p.Char('o', KC_CTRL);
      },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);
        const std::string place = ItemText(dialog, ID_OPEN_CURDIR);
        // The dialog was ended with Esc and a new one opened, so the place has outlasted the
        // dialog that chose it.
        EXPECT_TRUE(place.ends_with("\\top\\inner")) << place;
        EXPECT_EQ(ItemText(dialog, ID_OPEN_NAME), "");
        p.Key(VK_ESC);
      },
  });
}

// Clicks on the dialog's background, its texts and its group box change
// nothing and end nothing.
TEST_F(ProgramTest, ClicksOutsideEveryControl) {
  // The two arrays run in parallel: the key at an index opens the dialog with the title at that
  // index.
  const char* titles[] = {"Open File", "Preferred Colors"};
  const char keys[] = {'o', 'c'};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(titles[i]);
    Run({}, {
        [&](driver::Probe& p) { p.Char(keys[i], KC_CTRL); },
        [&](driver::Probe& p) {
          const HWND dialog = Dialog(p, titles[i]);
          ASSERT_NE(dialog, NULLHANDLE);
          const RECTL r = p.Rect(dialog);
          const LONG w = r.xRight - r.xLeft, h = r.yTop - r.yBottom;
          // Points near the two lower corners, in the middle and at the left edge, in window
          // coordinates that start at the lower left.
          for (const auto& [x, y] : std::vector<std::pair<LONG, LONG>>{{2, 2}, {w - 3, 3}, {w / 2, h / 2}, {3, h / 2}}) {
            p.Click(dialog, x, y);
          }
          // A press on the background with the release elsewhere must not act on whatever lies
          // under the release point.
          p.MouseDown(dialog, 4, 4);
          p.MouseMove(dialog, w / 2, h / 3);
          p.MouseUp(dialog, w / 2, h / 3);
        },
        [&](driver::Probe& p) {
          EXPECT_NE(Dialog(p, titles[i]), NULLHANDLE);
          // Index 0 is White, the background the dialog opened with; a click that had reached the
          // colour list could have changed it.
          EXPECT_EQ(colorPrefs.background, 0);
          p.Key(VK_ESC);
        },
        [&](driver::Probe& p) { EXPECT_EQ(p.TopLevelWindows().size(), 1u); },
    });
  }
}

TEST_F(ProgramTest, PrintFileOpensThePrintDialog) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dialog = p.FindWindow({.text = "Print", .parent = HWND_DESKTOP, .visibleOnly = true});
        ASSERT_NE(dialog, NULLHANDLE);
        // The point is counted from the button's own lower left corner, so it does not depend on
        // the dialog's layout.
        p.Click(WinWindowFromID(dialog, ID_PRINT_CANCEL), 5, 5);
      },
      [](driver::Probe& p) { EXPECT_EQ(p.TopLevelWindows().size(), 1u); },
  });
}

// ---- Preferences -----------------------------------------------------------

void SelectColor(HWND dialog, SHORT index) {
  // Stands for a user's pick. The list tells the dialog of the selection within the call, so
  // callers can check colorPrefs on the next line. The item index is the colour number stored
  // there: 0 White, 1 Black, 4 Red, 9 Dark Green.
  WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)), MPFROMSHORT(TRUE));
}
SHORT ListSelection(HWND dialog) {
  // The cast to SHORT keeps the sign, so a list without a selection gives LIT_NONE, which is -1,
  // and not 65535.
  return static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_QUERYSELECTION, nullptr, nullptr)));
}
bool Checked(HWND dialog, USHORT id) {
  // BM_QUERYCHECK can also answer 2 for an indeterminate button, so the result is compared with 1
  // and not just tested for being nonzero.
  return SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, nullptr, nullptr)) == 1;
}

TEST_F(ProgramTest, PreferencesOpenOnTheBackgroundWithTheTableNames) {
  // colorPrefs is a global that other tests change, so it is set to the struct's own initial
  // values, which the names below rely on.
  colorPrefs = ColorPrefs{};
  Run({}, {
      [](driver::Probe& p) { p.Char('c', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Preferred Colors");
        ASSERT_NE(dialog, NULLHANDLE);
        EXPECT_TRUE(Checked(dialog, ID_PREF_BACKGROUND));
        EXPECT_EQ(p.Focus(), WinWindowFromID(dialog, ID_PREF_BACKGROUND));
        EXPECT_EQ(ListSelection(dialog), 0);
        EXPECT_EQ(ItemText(dialog, ID_PREF_BACKGROUND_NAME), "White");
        EXPECT_EQ(ItemText(dialog, ID_PREF_PRINTABLE_NAME), "Black");
        EXPECT_EQ(ItemText(dialog, ID_PREF_NONPRINTABLE_NAME), "Red");
        EXPECT_EQ(ItemText(dialog, ID_PREF_ADDRESSES_NAME), "Dark Green");
        EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_QUERYITEMCOUNT, nullptr, nullptr)), 16);
        char text[40] = {};
        // The low half of the parameter is the item index, the high half the room in the buffer,
        // its closing zero included.
        WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(12, sizeof(text)), text);
        EXPECT_STREQ(text, "Pale Grey");  // unsorted: table order
        // Choosing Addresses selects its colour and keeps its value.
        WinSendDlgItemMsg(dialog, ID_PREF_ADDRESSES, BM_CLICK, nullptr, nullptr);
        EXPECT_EQ(currentElement, kElementAddresses);
        // Moving the list to the element's colour looks to the list like a pick. The checks make
        // sure that it lands on 9 and leaves the stored 9 as it was.
        EXPECT_EQ(ListSelection(dialog), 9);
        EXPECT_EQ(colorPrefs.addresses, 9);
        EXPECT_TRUE(Checked(dialog, ID_PREF_ADDRESSES));
        EXPECT_FALSE(Checked(dialog, ID_PREF_BACKGROUND));
        p.Key(VK_ESC);
      },
  });
}

TEST_F(ProgramTest, PreferencesCancelPutsEveryFieldBack) {
  for (USHORT key : {VK_ESC, USHORT{0}}) {  // the Esc key, then the "Esc = Cancel" button
    SCOPED_TRACE(key);
    Run({}, {
        [](driver::Probe& p) { p.Char('c', KC_CTRL); },
        [&](driver::Probe& p) {
          const HWND dialog = Dialog(p, "Preferred Colors");
          ASSERT_NE(dialog, NULLHANDLE);
          SelectColor(dialog, 1);  // Black background
          // A pick goes into the live preferences at once, so cancelling has to put the old values
          // back; just closing the dialog would leave the new ones.
          EXPECT_EQ(colorPrefs.background, 1);
          EXPECT_EQ(ItemText(dialog, ID_PREF_BACKGROUND_NAME), "Black");
          WinSendDlgItemMsg(dialog, ID_PREF_PRINTABLE, BM_CLICK, nullptr, nullptr);
          SelectColor(dialog, 0);  // White printable bytes
          EXPECT_EQ(colorPrefs.printable, 0);
          // The second pick belongs to the printable bytes and must leave the first one alone.
          EXPECT_EQ(colorPrefs.background, 1);
          if (key != 0) {
            p.Key(key);
          } else {
            WinSendDlgItemMsg(dialog, ID_PREF_CANCEL, BM_CLICK, nullptr, nullptr);
            Nudge(p);
          }
        },
        [](driver::Probe& p) {
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          const ColorPrefs back = colorPrefs;
          // Both picked fields must return, the background too, although Printable was the element
          // last chosen. The other two were not touched and are checked for stray changes.
          EXPECT_EQ(back.background, 0);
          EXPECT_EQ(back.printable, 1);
          EXPECT_EQ(back.nonPrintable, 4);
          EXPECT_EQ(back.addresses, 9);
        },
    });
  }
}

TEST_F(ProgramTest, PreferencesEnterKeepsThePicksAndRepaints) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('c', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Preferred Colors");
        ASSERT_NE(dialog, NULLHANDLE);
        SelectColor(dialog, 1);  // Black background
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(colorPrefs.background, 1);
        // The hex digits start at cell 10, so cell 9 is an empty gap. With no ink in it, its whole
        // area must have the new background colour.
        const RECTL blank = CellRect(9, 0);
        EXPECT_EQ(CountColor(p, shell.hwndClient, blank, Rgb(CLR_BLACK)), Area(blank));
        p.Key(VK_F3);
      },
  });
  USHORT size = 0;
  // The two profile calls report success differently: the size query with 0, the data query with
  // TRUE. The size found here is handed to the second call.
  ASSERT_EQ(WinQueryProfileSize(NULLHANDLE, "Tarnix", "Preferences", &size), 0);
  ColorPrefs stored{};
  ASSERT_TRUE(WinQueryProfileData(NULLHANDLE, "Tarnix", "Preferences", &stored, &size));
  // Read after Run has returned, so the pick must have reached the profile and not just the global
  // in memory.
  EXPECT_EQ(stored.background, 1);
}

// Enter after clicking a colour commits the picks, as the "Enter" button
// does, although the list takes the Enter key for itself.
TEST_F(ProgramTest, PreferencesEnterInTheColourListCommits) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('c', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Preferred Colors");
        ASSERT_NE(dialog, NULLHANDLE);
        // Printable starts as Black, so picking White shows as a change. The background is White
        // already and would show nothing.
        WinSendDlgItemMsg(dialog, ID_PREF_PRINTABLE, BM_CLICK, nullptr, nullptr);
        const HWND list = WinWindowFromID(dialog, ID_PREF_LIST);
        const RECTL r = p.Rect(list);
        // y counts from the bottom, so the height less 4 falls in the top row: in a list 100
        // pixels high, at 96.
        p.Click(list, 6, r.yTop - r.yBottom - 4);  // the first colour, White
      },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Preferred Colors");
        ASSERT_NE(dialog, NULLHANDLE);
        // The click must have moved the focus into the list, or Enter would go to another control
        // and the case would not be tested.
        EXPECT_EQ(p.Focus(), WinWindowFromID(dialog, ID_PREF_LIST));
        EXPECT_EQ(colorPrefs.printable, 0);
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(colorPrefs.printable, 0);  // kept, not put back
        // The commit leaves White printable bytes in the global, so the defaults are put back for
        // whatever runs next.
        colorPrefs = kDefaultColorPrefs;
      },
  });
}

// The colour list and the printer list are stops of the Tab key like the
// dialogs' other controls.
TEST_F(ProgramTest, TabReachesTheColourListAndThePrinterList) {
  const struct {
    const char* title;
    char key;
    USHORT list;
    USHORT cancel;
  } cases[] = {{"Preferred Colors", 'c', ID_PREF_LIST, ID_PREF_CANCEL}, {"Print", 'p', ID_PRINT_LIST, ID_PRINT_CANCEL}};
  const std::string file = MakeFile("data.bin", "abc");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The steps fill in both variables by reference and the checks after Run read them, so they
    // are declared outside the steps.
    HWND list = NULLHANDLE;
    std::vector<HWND> seen;
    const std::string title = c.title;
    std::vector<driver::Step> steps{[&](driver::Probe& p) { p.Char(c.key, KC_CTRL); }};
    for (int i = 0; i < 8; ++i) {
      steps.push_back([&](driver::Probe& p) {
        const HWND dialog = p.FindWindow({.text = title, .parent = HWND_DESKTOP, .visibleOnly = true});
        ASSERT_NE(dialog, NULLHANDLE);
        list = WinWindowFromID(dialog, c.list);
        // The focus is noted before Tab is pressed, so eight steps record the starting control and
        // the seven stops after it. A dialog that needs more Tabs to reach its list would need a
        // higher count.
        seen.push_back(p.Focus());
        p.Key(VK_TAB);
      });
    }
    steps.push_back([&](driver::Probe& p) {
      const HWND dialog = p.FindWindow({.text = title, .parent = HWND_DESKTOP, .visibleOnly = true});
      ASSERT_NE(dialog, NULLHANDLE);
      // Cancelled with the mouse, because after the last Tab the focus may be on a control that
      // uses keys for itself.
      p.Click(WinWindowFromID(dialog, c.cancel), 5, 5);
    });
    steps.push_back([](driver::Probe& p) { EXPECT_EQ(p.TopLevelWindows().size(), 1u); });
    Run({file}, std::move(steps));
    // Checked first because a null handle could match a null focus in seen, and the search below
    // would then pass without a list.
    EXPECT_NE(list, NULLHANDLE);
    EXPECT_NE(std::find(seen.begin(), seen.end(), list), seen.end());
  }
}

}  // namespace
