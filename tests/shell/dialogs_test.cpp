// The dialogs in the running program: the bad-argument start-up, Esc and
// Enter in each dialog, the Open File dialog's typed names and failed opens,
// the Preferences dialog's picks, and Print File before printing exists.
#include <unistd.h>

#include "platform/kernel/drives/drive_state.h"
#include "prefs/color_dlg.h"
#include "prefs/color_prefs.h"
#include "program_fixture.h"
#include "resources/iddef.h"

namespace {

std::string ItemText(HWND dialog, USHORT id) {
  char text[300] = {};
  WinQueryWindowText(WinWindowFromID(dialog, id), sizeof(text), text);
  return text;
}

TEST_F(ProgramTest, BadArgumentGivesTwoBoxesThenTheDialogThenTheFile) {
  const std::string file = MakeFile("good.bin", CountingBytes(16 * 300));
  std::vector<std::string> seen;
  Run({Path("missing.bin")}, {
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, "Unable to open file") != NULLHANDLE) seen.push_back("Unable to open file");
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
        EXPECT_EQ(viewState.lineCount, 300u);
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 0);
        EXPECT_EQ(viewState.cursorColumn, 0);
        EXPECT_TRUE(Bar(p, shell.hwndVertScroll).enabled);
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
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor");
        EXPECT_EQ(viewState.fileHandle, kNoFile);
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
        EXPECT_TRUE(p.Enabled(shell.hwndFrame));
      },
  });
}

struct DialogKeyCase {
  const char* title;
  std::function<void(driver::Probe&)> open;
  USHORT key;
};

// Esc and Enter end each dialog and give the main window back; neither
// changes the file shown.
TEST_F(ProgramTest, EscAndEnterEndEachDialog) {
  const std::string file = MakeFile("data.bin", CountingBytes(16 * 100));
  const auto ctrl = [](char c) { return [c](driver::Probe& p) { p.Char(c, KC_CTRL); }; };
  const auto about = [](driver::Probe&) {
    WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_ABOUT), nullptr);
  };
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
          EXPECT_NE(dialog, shell.hwndFrame);
          EXPECT_FALSE(p.Enabled(shell.hwndFrame));
          p.Key(c.key);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          EXPECT_TRUE(p.Enabled(shell.hwndFrame));
          EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
          EXPECT_EQ(viewState.cursorLine, 1);
          EXPECT_EQ(colorPrefs.background, kDefaultColorPrefs.background);
        },
    });
  }
}

TEST_F(ProgramTest, OpenFileByTypedNameAndEnter) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 300));
  const std::string second = MakeFile("second.bin", CountingBytes(40));
  Run({first}, {
      [](driver::Probe& p) { p.Key(VK_END); p.Key(VK_RIGHT); },
      [&](driver::Probe& p) {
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

// A failed open closes the file shown: the scroll bars and the picture
// follow at once, and cancelling keeps them so.
TEST_F(ProgramTest, FailedOpenInTheDialogAfterAGoodOne) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 500));
  Run({file}, {
      [](driver::Probe& p) {
        ASSERT_TRUE(Bar(p, shell.hwndVertScroll).enabled);
        p.Key(VK_PAGEDOWN);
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
        EXPECT_EQ(ItemText(dialog, ID_OPEN_NAME), Path("missing.bin"));
        EXPECT_EQ(viewState.fileHandle, kNoFile);
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
        EXPECT_FALSE(Bar(p, shell.hwndHorzScroll).enabled);
        p.Key(VK_ESC);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
        // The old title stays; the dump is gone.
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
        RECTL all{};
        WinQueryWindowRect(shell.hwndClient, &all);
        EXPECT_EQ(CountColor(p, shell.hwndClient, all, Rgb(CLR_WHITE)), Area(all));
      },
  });
}

// At most 80 characters can be typed, and the Open button reads 79 of them.
TEST_F(ProgramTest, TypingPastTheTextLimit) {
  const std::string prefix = Path("");
  ASSERT_LT(prefix.size(), 70u);
  const std::string name = std::string(79 - prefix.size() - 4, 'n') + ".bin";
  const std::string file = MakeFile(name, "short file");
  ASSERT_EQ(file.size(), 79u);
  Run({}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [&](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        p.Type(file + "xyzzy-beyond");
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(ItemText(Dialog(p, "Open File"), ID_OPEN_NAME), file + "x");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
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
  std::filesystem::create_directories(dir_ / "top" / "inner");
  InDirectory in(dir_ / "top");
  Run({}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dialog = Dialog(p, "Open File");
        ASSERT_NE(dialog, NULLHANDLE);
        const std::string before = ItemText(dialog, ID_OPEN_CURDIR);
        // "..", then "inner": select the second item.
        WinSendDlgItemMsg(dialog, ID_OPEN_DIRS, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
        EXPECT_EQ(ItemText(dialog, ID_OPEN_CURDIR), before + "\\inner");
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
        EXPECT_TRUE(place.ends_with("\\top\\inner")) << place;
        EXPECT_EQ(ItemText(dialog, ID_OPEN_NAME), "");
        p.Key(VK_ESC);
      },
  });
}

// Clicks on the dialog's background, its texts and its group box change
// nothing and end nothing.
TEST_F(ProgramTest, ClicksOutsideEveryControl) {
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
          for (const auto& [x, y] : std::vector<std::pair<LONG, LONG>>{{2, 2}, {w - 3, 3}, {w / 2, h / 2}, {3, h / 2}}) {
            p.Click(dialog, x, y);
          }
          p.MouseDown(dialog, 4, 4);
          p.MouseMove(dialog, w / 2, h / 3);
          p.MouseUp(dialog, w / 2, h / 3);
        },
        [&](driver::Probe& p) {
          EXPECT_NE(Dialog(p, titles[i]), NULLHANDLE);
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
        p.Click(WinWindowFromID(dialog, ID_PRINT_CANCEL), 5, 5);
      },
      [](driver::Probe& p) { EXPECT_EQ(p.TopLevelWindows().size(), 1u); },
  });
}

// ---- Preferences -----------------------------------------------------------

void SelectColor(HWND dialog, SHORT index) {
  WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)), MPFROMSHORT(TRUE));
}
SHORT ListSelection(HWND dialog) {
  return static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_QUERYSELECTION, nullptr, nullptr)));
}
bool Checked(HWND dialog, USHORT id) {
  return SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, nullptr, nullptr)) == 1;
}

TEST_F(ProgramTest, PreferencesOpenOnTheBackgroundWithTheTableNames) {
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
        WinSendDlgItemMsg(dialog, ID_PREF_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(12, sizeof(text)), text);
        EXPECT_STREQ(text, "Pale Grey");  // unsorted: table order
        // Choosing Addresses selects its colour and keeps its value.
        WinSendDlgItemMsg(dialog, ID_PREF_ADDRESSES, BM_CLICK, nullptr, nullptr);
        EXPECT_EQ(currentElement, kElementAddresses);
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
          EXPECT_EQ(colorPrefs.background, 1);
          EXPECT_EQ(ItemText(dialog, ID_PREF_BACKGROUND_NAME), "Black");
          WinSendDlgItemMsg(dialog, ID_PREF_PRINTABLE, BM_CLICK, nullptr, nullptr);
          SelectColor(dialog, 0);  // White printable bytes
          EXPECT_EQ(colorPrefs.printable, 0);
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
        const RECTL blank = CellRect(9, 0);
        EXPECT_EQ(CountColor(p, shell.hwndClient, blank, Rgb(CLR_BLACK)), Area(blank));
        p.Key(VK_F3);
      },
  });
  USHORT size = 0;
  ASSERT_EQ(WinQueryProfileSize(NULLHANDLE, "Tarnix", "Preferences", &size), 0);
  ColorPrefs stored{};
  ASSERT_TRUE(WinQueryProfileData(NULLHANDLE, "Tarnix", "Preferences", &stored, &size));
  EXPECT_EQ(stored.background, 1);
}

}  // namespace
