// The action bar, the accelerators and the end of the program.
#include <functional>

#include "program_fixture.h"
#include "prefs/color_prefs.h"
#include "resources/iddef.h"

namespace {

// Runs the whole program through lists of steps given to Run and checks the menu, the keys and the
// way it ends. Input sent in one step is generally judged in a following one, once the program has
// handled it, while WinSendMsg returns after the handling and can be judged in the same step. The
// steps read the program's own globals (shell, viewState, colorPrefs), and the colour tests
// compare the stored profile record with one built from four numbers.
USHORT PrintFileAttr() {
  const HWND bar = WinWindowFromID(shell.hwndFrame, FID_MENU);
  return SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_PRINTDUMP, TRUE), MPFROMSHORT(MIA_DISABLED)));
}

// Colour record bytes as stored in the profile.
std::string StoredRecord() {
  USHORT size = 0;
  if (WinQueryProfileSize(NULLHANDLE, "Tarnix", "Preferences", &size) != 0) return "(none)";
  std::string bytes(size, '\0');
  if (!WinQueryProfileData(NULLHANDLE, "Tarnix", "Preferences", bytes.data(), &size)) return "(unreadable)";
  return bytes;
}

// Copies the raw memory of four LONGs, 16 bytes at 4 bytes each. The explicit length keeps the
// zero bytes that small values such as 0 and 1 contain; without it the string would end at the
// first of them.
std::string Record(LONG a, LONG b, LONG c, LONG d) {
  const LONG fields[4] = {a, b, c, d};
  return std::string(reinterpret_cast<const char*>(fields), 16);
}

TEST_F(ProgramTest, PrintFileIsEnabledOnlyWhileAFileIsOpen) {
  const std::string file = MakeFile("data.bin", "abc");
  for (bool withFile : {false, true}) {
    SCOPED_TRACE(withFile);
    std::vector<std::string> args;
    if (withFile) args.push_back(file);
    Run(args, {
        [=](driver::Probe& p) {
          // Start from the opposite state, so only WM_INITMENU can give the expected one.
          const HWND bar = WinWindowFromID(shell.hwndFrame, FID_MENU);
          // With a file the item is first disabled and must read 0 afterwards; without one it is
          // first enabled and must read MIA_DISABLED.
          const USHORT opposite = withFile ? MIA_DISABLED : 0;
          WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(IDM_PRINTDUMP, TRUE), MPFROM2SHORT(MIA_DISABLED, opposite));
          p.Char('f', KC_ALT);  // opens the File pull-down
        },
        [=](driver::Probe& p) {
          EXPECT_EQ(PrintFileAttr(), withFile ? 0 : MIA_DISABLED);
          p.Key(VK_ESC);
          p.Key(VK_ESC);
        },
    });
  }
}

TEST_F(ProgramTest, InitMenuOfAnotherPullDownChangesNothing) {
  Run({}, {[](driver::Probe&) {
    WinSendMsg(shell.hwndClient, WM_INITMENU, MPFROMSHORT(IDM_FILE), nullptr);
    EXPECT_EQ(PrintFileAttr(), MIA_DISABLED);
    // Handle 0 counts as open because "no file" is kNoFile, not zero.
    viewState.fileHandle = 0;  // as if a file were open: other pull-downs leave the item alone
    WinSendMsg(shell.hwndClient, WM_INITMENU, MPFROMSHORT(IDM_EXIT), nullptr);
    EXPECT_EQ(PrintFileAttr(), MIA_DISABLED);
    // Put back before the step returns, since the program goes on running with this state.
    viewState.fileHandle = kNoFile;
  }});
}

TEST_F(ProgramTest, F3EndsTheProgramAndWritesTheColourRecord) {
  const std::string file = MakeFile("data.bin", "abc");
  const auto result = Run({file}, {[](driver::Probe& p) { p.Key(VK_F3); }});
  EXPECT_FALSE(result.unwound);
  // Nothing was stored before this run, so these are the default colours: background 0 first,
  // addresses 9 last.
  EXPECT_EQ(StoredRecord(), Record(0, 1, 4, 9));
}

// A colour record that cannot be saved at the end says so, naming the file
// and the reason, instead of vanishing.
TEST_F(ProgramTest, AColourRecordThatCannotBeSavedSaysSoAtTheEnd) {
  const std::filesystem::path profile = dir_ / "config" / "vexlor" / "profile.ini";
  std::filesystem::remove(profile);
  // The inner directory keeps the one at the profile's path from being empty, so it cannot simply
  // be replaced by a file.
  std::filesystem::create_directories(profile / "in-the-way");  // a directory where the file would be
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_F3); },
      [&](driver::Probe& p) {
        const std::string text =
            "The colours could not be saved to the profile " + profile.string() + ": it is not a regular file.";
        ASSERT_NE(MessageBoxWith(p, text), NULLHANDLE);
        p.Key(VK_ENTER);
      },
  });
  EXPECT_TRUE(std::filesystem::is_directory(profile / "in-the-way"));
}

TEST_F(ProgramTest, ClosingTheWindowWritesTheRecordAndLeavesTheTaskList) {
  Run({}, {[](driver::Probe& p) {
    // Values unlike the defaults 0, 1, 4, 9 show that the current colours are written.
    colorPrefs = ColorPrefs{2, 3, 4, 5};
    WinSendMsg(shell.hwndClient, WM_CLOSE, nullptr, nullptr);
    EXPECT_TRUE(p.SwitchList().empty());
    EXPECT_EQ(StoredRecord(), Record(2, 3, 4, 5));
  }});
  // The host's close button does the same.
  Run({}, {[](driver::Probe& p) { p.CloseHost(shell.hwndFrame); }});
  EXPECT_EQ(StoredRecord(), Record(2, 3, 4, 5));
}

TEST_F(ProgramTest, ExitCommandEndsLikeClosing) {
  Run({}, {[](driver::Probe& p) {
    // Checked first, so that the empty list below means an entry was removed.
    ASSERT_EQ(p.SwitchList().size(), 1u);
    WinSendMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_EXITTARNIX), nullptr);
    EXPECT_TRUE(p.SwitchList().empty());
    EXPECT_EQ(StoredRecord(), Record(0, 1, 4, 9));
  }});
}

TEST_F(ProgramTest, ColoursComeFromTheProfile) {
  const std::string record = Record(1, 0, 0, 4);  // black background, white text, red addresses
  ASSERT_TRUE(WinWriteProfileData(NULLHANDLE, "Tarnix", "Preferences", record.data(), 16));
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {[](driver::Probe& p) {
    EXPECT_EQ(colorPrefs.background, 1);
    const RECTL blank = CellRect(9, 0);
    // Every pixel of the blank cell must be black, while a digit covers only part of its cell, so
    // the next check asks just for some red.
    EXPECT_EQ(CountColor(p, shell.hwndClient, blank, Rgb(CLR_BLACK)), Area(blank));
    EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(1, 0), Rgb(CLR_RED), Rgb(CLR_BLACK)), 0);
  }});
}

TEST_F(ProgramTest, DamagedProfileGivesTheDefaults) {
  std::filesystem::create_directories(dir_ / "config" / "vexlor");
  // The section's bracket and the value's quote are never closed. The temporary stream is closed
  // at the end of this statement, so the text is on disk before the program starts.
  std::ofstream(dir_ / "config" / "vexlor" / "profile.ini") << "[Tarnix\nPreferences = \"\\x0\n\x01\x02[[[\n";
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {[](driver::Probe& p) {
    EXPECT_EQ(colorPrefs.background, 0);
    EXPECT_EQ(colorPrefs.addresses, 9);
    p.Key(VK_F3);
  }});
  EXPECT_EQ(StoredRecord(), Record(0, 1, 4, 9));
}

// Cancelled dialogs leave the view, the cursor and the picture as they were:
// nothing is left to repaint once they are gone.
TEST_F(ProgramTest, CancelledDialogsChangeNothing) {
  // 200 lines of 16 bytes, enough for Page Down to scroll.
  const std::string file = MakeFile("data.bin", CountingBytes(16 * 200));
  std::vector<driver::Step> steps = {
      [](driver::Probe& p) {
        // Moves the cursor and the top line off zero, so that a dialog resetting either would be
        // noticed.
        p.Key(VK_DOWN);
        p.Key(VK_PAGEDOWN);
      },
  };
  const std::function<void(driver::Probe&)> openers[] = {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [](driver::Probe& p) { p.Char('c', KC_CTRL); },
      [](driver::Probe& p) {
        // Posted, not sent: a send would not return until a modal dialog had ended, and the step
        // that presses Esc could not run.
        WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_ABOUT), nullptr);
        Nudge(p);
      },
  };
  for (const auto& open : openers) {
    steps.push_back(open);
    steps.push_back([](driver::Probe& p) {
      // The frame and the dialog; after the last Esc only the frame may remain.
      EXPECT_EQ(p.TopLevelWindows().size(), 2u);
      p.Key(VK_ESC);
    });
  }
  steps.push_back([](driver::Probe& p) {
    WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_RESUME), nullptr);
    Nudge(p);
  });
  steps.push_back([](driver::Probe& p) {
    EXPECT_GT(viewState.topLine, 0);
    EXPECT_GT(viewState.cursorLine, 0);
    EXPECT_EQ(p.TopLevelWindows().size(), 1u);
    RECTL update{};
    EXPECT_FALSE(WinQueryUpdateRect(shell.hwndClient, &update));
  });
  Run({file}, steps);
}

}  // namespace
