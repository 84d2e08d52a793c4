// Start-up with no argument, with a file, with files that cannot be opened;
// the title, the task list and the scroll bars.
#include <sys/stat.h>

#include <functional>

#include "prefs/color_prefs.h"
#include "program_fixture.h"
#include "resources/edit_ids.h"
#include "resources/iddef.h"
#include "shell/font_setup.h"
#include "shell/viewport.h"

namespace {

TEST_F(ProgramTest, NoArgumentOpensAnEmptyWindow) {
  Run({}, {[&](driver::Probe& p) {
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor");
    EXPECT_EQ(p.Host(shell.hwndFrame)->Spec().title, "Vexlor");
    EXPECT_EQ(viewState.fileHandle, kNoFile);
    EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
    EXPECT_FALSE(Bar(p, shell.hwndHorzScroll).enabled);
    EXPECT_EQ(p.TopLevelWindows().size(), 1u);  // no dialog, no box
    EXPECT_EQ(p.Focus(), shell.hwndClient);
    // The frame carries the icon and the action bar of resource id 3.
    EXPECT_TRUE(p.Host(shell.hwndFrame)->HasIcon());
    const HWND bar = WinWindowFromID(shell.hwndFrame, FID_MENU);
    // Its three items, and the Edit and View pull-downs put after "~File".
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, nullptr, nullptr)), 5);
    for (USHORT id : {IDM_FILE, IDM_EXIT, IDM_HELP}) EXPECT_TRUE(SHORT1FROMMR(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(id, FALSE), nullptr))) << id;
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), nullptr)), IDM_EDIT);
    // Resizing keeps the pixels aligned with the top-left corner.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(shell.hwndClient, WM_CALCVALIDRECTS, nullptr, nullptr)),
              CVR_ALIGNLEFT | CVR_ALIGNTOP);
    // Only the background: no column-number line, no cursor.
    RECTL all{};
    WinQueryWindowRect(shell.hwndClient, &all);
    EXPECT_EQ(CountColor(p, shell.hwndClient, all, Rgb(CLR_WHITE)), Area(all));
    // One task-list entry, titled "Vexlor".
    const auto entries = p.SwitchList();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_STREQ(entries[0].szSwtitle, "Vexlor");
    EXPECT_EQ(entries[0].hwnd, shell.hwndFrame);
    EXPECT_EQ(entries[0].uchVisibility, SWL_VISIBLE);
    EXPECT_EQ(entries[0].fbJump, SWL_JUMPABLE);
    EXPECT_EQ(entries[0].idProcess, static_cast<PID>(getpid()));
  }});
}

// A profile that is no regular file neither hangs nor ends the program at
// start: the window comes up with the default colours, the colours cannot
// be saved at the end (the box says so) and the thing is left as it was.
TEST_F(ProgramTest, AProfileThatIsNoRegularFileGivesTheDefaults) {
  const std::filesystem::path profile = dir_ / "config" / "vexlor" / "profile.ini";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(profile.c_str(), 0600), 0); }},
      {"a symlink to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", profile); }},
      {"a directory", [&] { std::filesystem::create_directory(profile); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile.parent_path());
    c.make();
    const auto type = std::filesystem::symlink_status(profile).type();
    Run({}, {
        [&](driver::Probe& p) {
          RECTL all{};
          WinQueryWindowRect(shell.hwndClient, &all);
          EXPECT_EQ(CountColor(p, shell.hwndClient, all, Rgb(CLR_WHITE)), Area(all));
          EXPECT_EQ(colorPrefs.nonPrintable, kDefaultColorPrefs.nonPrintable);
          p.Key(VK_F3);
        },
        [&](driver::Probe& p) {
          ASSERT_NE(MessageBoxWith(p, "The colours could not be saved to the profile " + profile.string() +
                                          ": it is not a regular file."),
                    NULLHANDLE);
          p.Key(VK_ENTER);
        },
    });
    EXPECT_EQ(std::filesystem::symlink_status(profile).type(), type) << "left as it was";
  }
  std::filesystem::remove_all(profile);
}

// The first WM_SIZE reaches the view while the cell is 1 x 1; the font
// set-up itself turns its area into client height - line height - 2.
TEST_F(ProgramTest, FontSetUpCorrectsTheAreaOfTheFirstSize) {
  Run({}, {[&](driver::Probe& p) {
    RECTL client{};
    WinQueryWindowRect(shell.hwndClient, &client);
    // Keep the real line height before it is overwritten below; it is what the font set-up has to
    // bring back.
    const SHORT cell = viewState.lineHeight;
    // Put the 1 x 1 cell back before ResizeView, which computes the area from the current line
    // height. With a client 300 high the area becomes 300 - 1 - 2 = 297.
    viewState.charWidth = viewState.lineHeight = viewState.descender = 1;
    ResizeView(shell.hwndClient, static_cast<SHORT>(client.xRight), static_cast<SHORT>(client.yTop));
    ASSERT_EQ(viewState.areaHeight, client.yTop - 1 - 2);
    // No resize follows, so a corrected area can only come from this call. For a client 300 high
    // and a line height of 16, it goes from 297 to 300 - 16 - 2 = 282.
    EXPECT_NE(SetUpFont(shell.hpsClient, 201), 0);
    EXPECT_EQ(viewState.lineHeight, cell);
    EXPECT_EQ(viewState.areaHeight, client.yTop - cell - 2);
    Nudge(p);
  }});
}

TEST_F(ProgramTest, FileArgumentShowsTheTopOfItsDump) {
  const std::string file = MakeFile("small.bin", CountingBytes(100));
  // The second argument names a file that is never created. The title must still name the first
  // one, and the single top-level window further down shows that no error box came up for the
  // second.
  Run({file, "ignored.bin"}, {[&](driver::Probe& p) {
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
    EXPECT_EQ(p.Host(shell.hwndFrame)->Spec().title, "Vexlor:  " + DriveForm(file));
    // A line holds 16 bytes: 100 bytes fill 6 lines (96 bytes), and the 4 left over need a
    // seventh.
    EXPECT_EQ(viewState.lineCount, 7u);
    EXPECT_EQ(viewState.cursorLine, 0);
    EXPECT_EQ(viewState.cursorColumn, 0);
    EXPECT_EQ(viewState.topLine, 0);
    EXPECT_EQ(p.TopLevelWindows().size(), 1u);
    // The cell is the 8-point font's, and the view fits the client.
    EXPECT_GT(viewState.charWidth, 1);
    EXPECT_GT(viewState.lineHeight, 1);
    RECTL client{};
    WinQueryWindowRect(shell.hwndClient, &client);
    EXPECT_EQ(viewState.clientWidth, client.xRight);
    EXPECT_EQ(viewState.areaHeight, client.yTop - viewState.lineHeight - 2);
    // A small file: the vertical bar is off; the line fits, so is the other.
    const BarState v = Bar(p, shell.hwndVertScroll);
    EXPECT_FALSE(v.enabled);
    EXPECT_EQ(v.last, 0);
    // The horizontal bar is judged only if the window is wide enough for all 76 columns of a dump
    // line; a narrower start-up window may rightly enable it.
    if (client.xRight >= 76 * viewState.charWidth) {
      EXPECT_FALSE(Bar(p, shell.hwndHorzScroll).enabled);
    }
  }});
}

TEST_F(ProgramTest, LargeFileEnablesTheVerticalBarOverItsLines) {
  const std::string small = MakeFile("big.bin", CountingBytes(16 * 5000));
  Run({small}, {[&](driver::Probe& p) {
    // Integer division leaves out a line cut by the edge. With an area of 330 and a line height of
    // 16, 20 lines are visible, so the bar's last position is 5000 - 20 = 4980 and the final line
    // can still be shown whole.
    const int64_t visible = viewState.areaHeight / viewState.lineHeight;
    const BarState v = Bar(p, shell.hwndVertScroll);
    EXPECT_TRUE(v.enabled);
    EXPECT_EQ(v.first, 0);
    EXPECT_EQ(v.last, 5000 - visible);
    EXPECT_EQ(v.pos, 0);
  }});
  // 100000 lines exceed what the bar's SHORT positions can hold. The bar stops at 32767 while
  // topLineMax keeps the true range, so bar positions and line numbers no longer match one to one
  // here.
  const std::string large = MakeFile("larger.bin", std::string(16 * 100000, 'x'));
  Run({large}, {[&](driver::Probe& p) {
    const BarState v = Bar(p, shell.hwndVertScroll);
    EXPECT_TRUE(v.enabled);
    EXPECT_EQ(v.last, 32767);
    EXPECT_EQ(viewState.topLineMax, 100000 - viewState.areaHeight / viewState.lineHeight);
  }});
}

TEST_F(ProgramTest, NarrowWindowEnablesTheHorizontalBar) {
  const std::string file = MakeFile("small.bin", CountingBytes(100));
  // The resize has a step of its own, so that the view has taken the new width before the next
  // step reads it.
  Run({file}, {
      [&](driver::Probe& p) { p.ResizeHost(shell.hwndFrame, 40 * viewState.charWidth + 60, 300); },
      [&](driver::Probe& p) {
        const BarState h = Bar(p, shell.hwndHorzScroll);
        // Columns are rounded up, so a partly visible one counts, unlike the lines of the vertical
        // bar. A view 325 wide with 8-wide characters gives (325 + 7) / 8 = 41 columns and a last
        // position of 76 - 41 = 35.
        const int64_t visible = (viewState.viewRect.xRight - viewState.viewRect.xLeft + viewState.charWidth - 1) /
                                viewState.charWidth;
        EXPECT_TRUE(h.enabled);
        EXPECT_EQ(h.last, 76 - visible);
        EXPECT_EQ(viewState.horzMax, 76 - visible);
      },
  });
}

TEST_F(ProgramTest, MissingFileShowsBothBoxesInOrder) {
  std::vector<std::string> seen;
  Run({Path("missing.bin")}, {
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, UnableToOpen(Path("missing.bin"), "No such file or directory")) != NULLHANDLE) seen.push_back("Unable to open file");
        EXPECT_EQ(MessageBoxWith(p, "Invalid file name parameter"), NULLHANDLE);
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, "Invalid file name parameter") != NULLHANDLE) seen.push_back("Invalid file name parameter");
        EXPECT_EQ(MessageBoxWith(p, UnableToOpen(Path("missing.bin"), "No such file or directory")), NULLHANDLE);
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        // Then the Open File dialog; cancelled, it leaves the window empty.
        EXPECT_EQ(p.TopLevelWindows().size(), 2u);
        p.Key(VK_ESC);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor");
        EXPECT_EQ(viewState.fileHandle, kNoFile);
        EXPECT_TRUE(shell.badArgument);
        EXPECT_FALSE(Bar(p, shell.hwndVertScroll).enabled);
      },
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Unable to open file", "Invalid file name parameter"}));
}

struct BadInput {
  const char* name;
  std::string path;
  bool opens;
  uint64_t lineCount;
  const char* reason = "";  // under the name in the box, when it does not open
};

// Nothing crashes or hangs: what cannot be opened gives the two boxes; what
// opens is shown as far as it has lines.
TEST_F(ProgramTest, BadInputNeitherCrashesNorHangs) {
  std::filesystem::create_directories(dir_ / "folder");
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  MakeFile("empty.bin", "");
  const BadInput cases[] = {
      {"directory", Path("folder"), false, 0, "Is a directory"},
      {"unmapped drive (a path the kernel refuses)", "Q:\\file.bin", false, 0, "No such drive"},
      {"name of blanks", "   ", false, 0, "No such file or directory"},
      {"FIFO", Path("pipe"), true, 0},
      {"device", "/dev/zero", true, 0},
      {"empty file", Path("empty.bin"), true, 0},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    int boxes = 0;
    Run({c.path}, {
        [&](driver::Probe& p) {
          if (!c.opens) {
            boxes += MessageBoxWith(p, UnableToOpen(c.path, c.reason)) != NULLHANDLE;
            p.Key(VK_ENTER);
            return;
          }
          EXPECT_NE(viewState.fileHandle, kNoFile);
          EXPECT_EQ(viewState.lineCount, c.lineCount);
          p.Key(VK_DOWN);
          p.Key(VK_END);
          p.Key(VK_PAGEDOWN);
        },
        [&](driver::Probe& p) {
          if (!c.opens) {
            boxes += MessageBoxWith(p, "Invalid file name parameter") != NULLHANDLE;
            p.Key(VK_ENTER);
            return;
          }
          EXPECT_EQ(viewState.cursorLine, 0);
          EXPECT_EQ(viewState.cursorColumn, 0);
        },
    });
    EXPECT_EQ(boxes, c.opens ? 0 : 2);
  }
}

TEST_F(ProgramTest, UnreadableFileGivesTheBoxes) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file; the unmapped-drive case covers a refused open";
  const std::string file = MakeFile("locked.bin", "data");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  int boxes = 0;
  Run({file}, {
      [&](driver::Probe& p) { boxes += MessageBoxWith(p, UnableToOpen(file, "Permission denied")) != NULLHANDLE; p.Key(VK_ENTER); },
      [&](driver::Probe& p) { boxes += MessageBoxWith(p, "Invalid file name parameter") != NULLHANDLE; p.Key(VK_ENTER); },
  });
  EXPECT_EQ(boxes, 2);
}

TEST_F(ProgramTest, HiddenFileOpensWithItsFullName) {
  const std::string file = MakeFile(".hidden.bin", "abc");
  Run({file}, {[&](driver::Probe& p) {
    // DriveForm turns /tmp/a/.hidden.bin into C:\tmp\a\.hidden.bin; the leading dot must survive
    // in the title.
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(file));
    EXPECT_EQ(viewState.lineCount, 1u);
  }});
}

TEST_F(ProgramTest, LineCountFollowsTheFileSize) {
  // Pairs of size and expected lines, the size divided by 16 and rounded up: 16 bytes still fit
  // one line, 17 need two, 65536 give exactly 4096, and an empty file has none.
  const std::pair<size_t, uint64_t> cases[] = {{0, 0}, {1, 1}, {16, 1}, {17, 2}, {65536, 4096}};
  for (const auto& c : cases) {
    const size_t size = c.first;
    const uint64_t lines = c.second;  // a plain variable: clang 14 lambdas cannot capture bindings
    SCOPED_TRACE(size);
    // The same name is reused each round; opening it for writing truncates it, so no bytes of the
    // previous size remain.
    const std::string file = MakeFile("sized.bin", std::string(size, 'z'));
    Run({file}, {[&](driver::Probe&) { EXPECT_EQ(viewState.lineCount, lines); }});
  }
}

}  // namespace
