// Bookmarks in the running program (headless): Ctrl+B sets and takes away
// a bookmark at the cursor, tinting the line's address and the byte; F2 and
// Shift+F2 go round them with a note when they wrap; they are there again
// in the next run on the same file, and on the file renamed; a changed file
// and a damaged store are told, and the program runs on.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/paint_math.h"
#include "resources/find_ids.h"
#include "shell/bookmark_commands.h"
#include "shell/edit_state.h"
#include "shell/program_fixture.h"
#include "shell/status_line.h"

namespace {

uint64_t Cursor() { return CursorOffset(viewState); }

// Pixels of the bookmark colour in a rectangle of the client.
int Tinted(driver::Probe& p, const RECTL& r) { return CountColor(p, shell.hwndClient, r, Rgb(BookmarkColor())); }

// The row is counted from the top line of the view, so the result depends on how far the view is
// scrolled.
int AddressTint(driver::Probe& p, int row) {
  return Tinted(p, AddressOfLine(viewState, viewState.topLine + row));
}

int ByteTint(driver::Probe& p, uint64_t offset) {
  const LineHighlight h = HighlightOfLine(viewState, ByteRange{offset, offset}, static_cast<int64_t>(offset / 16));
  return Tinted(p, h.hex) + Tinted(p, h.chr);
}

bool NoteSays(const std::string& text) { return StatusLineText().find(text) != std::string::npos; }

class BookmarkTest : public ProgramTest {
 protected:
  std::filesystem::path Store() const { return home_.data() / "vexlor" / "bookmarks"; }
};

// A key is pressed in one step and its effect is mostly looked at in the next. Down adds 0x10 and
// Right adds 1, so the cursor stands at 0x11 for the first bookmark, on the second row. The runs
// share one file and one store, and each later run depends on what the earlier ones left.
TEST_F(BookmarkTest, SetGoRoundAndFindThemAgainInTheNextRun) {
  const std::string file = MakeFile("marked.bin", CountingBytes(0x400));
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) { p.Key(VK_RIGHT); },
      [](driver::Probe& p) { p.Char('b', KC_CTRL); },  // 0x11
      [](driver::Probe& p) {
        EXPECT_TRUE(HasBookmark(bookmarkState.marks, 0x11));
        EXPECT_TRUE(NoteSays("(bookmark set)")) << StatusLineText();
        EXPECT_GT(AddressTint(p, 1), 20) << "the line's address is marked";
        EXPECT_EQ(AddressTint(p, 0), 0);
        EXPECT_EQ(AddressTint(p, 2), 0);
        // Three lines down from 0x11 is 0x41, where the second bookmark goes.
        for (int i = 0; i < 3; ++i) p.Key(VK_DOWN);
      },
      [](driver::Probe& p) { p.Char('b', KC_CTRL); },  // 0x41
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) {
        // The cursor has moved on to 0x51 by now, so the tint is measured on a byte the cursor is
        // not on.
        EXPECT_GT(ByteTint(p, 0x41), 20) << "the byte is tinted";
        EXPECT_EQ(ByteTint(p, 0x42), 0);
        p.Key(VK_F2);  // from 0x51: round to the first
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x11u);
        EXPECT_TRUE(NoteSays("(the bookmarks wrapped around the file)")) << StatusLineText();
        p.Key(VK_F2);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x41u);
        // A jump that does not wrap must also clear the note left by the one that did.
        EXPECT_FALSE(NoteSays("wrapped"));
        p.Key(VK_F2, KC_SHIFT);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x11u);
        p.Key(VK_F2, KC_SHIFT);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x41u) << "backward round to the last";
        // The cursor is on 0x41, so the toggle removes that bookmark and leaves the one at 0x11
        // for the runs that follow.
        p.Char('b', KC_CTRL);  // taken away
      },
      [](driver::Probe& p) {
        EXPECT_EQ(bookmarkState.marks.size(), 1u);
        EXPECT_TRUE(NoteSays("(bookmark removed)"));
        EXPECT_EQ(ByteTint(p, 0x41), 0);
        p.Key(VK_F3);
      },
  });
  ASSERT_TRUE(std::filesystem::exists(Store()));
  // The next run on the same file: F2 goes to it.
  Run({file}, {
      [](driver::Probe& p) {
        // The bookmark is there before a key is pressed: opening the file brings it in from the
        // store.
        EXPECT_EQ(bookmarkState.marks.size(), 1u);
        EXPECT_FALSE(NoteSays("changed"));
        p.Key(VK_F2);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x11u);
        EXPECT_GT(AddressTint(p, 1), 20);
        p.Key(VK_F3);
      },
  });
  // Renamed: found by its inode.
  const std::string renamed = Path("renamed.bin");
  // A rename within the same directory keeps the inode, while the store still holds the old path.
  // A lookup by path alone would find nothing.
  std::filesystem::rename(file, renamed);
  Run({renamed}, {
      [](driver::Probe& p) { p.Key(VK_F2); },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x11u);
        p.Key(VK_F3);
      },
  });
  // Changed since: told.
  std::ofstream(renamed, std::ios::binary | std::ios::app) << "more";
  // The four bytes added make the size 0x404 instead of 0x400 but leave the inode alone. So the
  // entry is still found, and its stamp no longer agrees with the file.
  Run({renamed}, {
      [](driver::Probe& p) {
        EXPECT_TRUE(NoteSays("(the file changed since its bookmarks were set)")) << StatusLineText();
        EXPECT_EQ(bookmarkState.marks.size(), 1u) << "kept all the same";
        p.Key(VK_F3);
      },
  });
}

TEST_F(BookmarkTest, ADamagedStoreIsSetAsideAndTheProgramRunsOn) {
  const std::string file = MakeFile("data.bin", CountingBytes(0x100));
  // The store is written before the program's first run in this test, so its directory has to be
  // made here; the stream would not create it.
  std::filesystem::create_directories(Store().parent_path());
  // The header and the file line are sound; the mark line is not, as zz is no offset. The entry
  // for /x should therefore survive without bookmarks, while the store as a whole counts as
  // damaged.
  std::ofstream(Store(), std::ios::binary) << "vexlor bookmarks 1\nfile 1 2 3 4 5 6 /x\nmark zz\n";
  Run({file}, {
      [](driver::Probe& p) {
        EXPECT_TRUE(NoteSays("(the bookmark store was damaged and set aside)")) << StatusLineText();
        EXPECT_TRUE(bookmarkState.marks.empty());
        p.Key(VK_F2);
      },
      [](driver::Probe& p) {
        EXPECT_TRUE(NoteSays("(no bookmarks in this file)")) << StatusLineText();
        // Setting a bookmark causes the store to be written anew, which is what the checks after
        // the run read.
        p.Char('b', KC_CTRL);
      },
      [](driver::Probe& p) {
        EXPECT_TRUE(HasBookmark(bookmarkState.marks, 0));
        p.Key(VK_F3);
      },
  });
  EXPECT_TRUE(std::filesystem::exists(Store().string() + ".damaged"));
  // Read back with the program's own parser once the run is over. The stream lives only inside the
  // lambda, so the file is closed again before the checks.
  const ParsedBookmarks parsed = [&] {
    std::ifstream in(Store(), std::ios::binary);
    return ParseBookmarkStore(std::string(std::istreambuf_iterator<char>(in), {}));
  }();
  EXPECT_FALSE(parsed.damaged) << "written sound again";
  ASSERT_EQ(parsed.store.files.size(), 2u) << "the sound part kept, the new file added";
  EXPECT_EQ(parsed.store.files[0].file.path, "/x");
}

// Reads one row of the list, counted from 0. The buffer starts as zeros, so a row the list does
// not fill in comes back as an empty string, and a long one is cut to fit the 128 bytes.
std::string Row(HWND dlg, SHORT i) {
  char text[128] = {};
  WinSendDlgItemMsg(dlg, ID_BOOKMARKS_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof text),
                    MPFROMP(text));
  return text;
}

TEST_F(BookmarkTest, TheListGoesToNamesAndRemovesThem) {
  const std::string file = MakeFile("listed.bin", CountingBytes(0x400));
  Run({file}, {
      [](driver::Probe& p) { p.Char('b', KC_CTRL); },  // 0
      [](driver::Probe& p) { p.Key(VK_PAGEDOWN); },
      [](driver::Probe& p) { p.Char('b', KC_CTRL); },
      [](driver::Probe& p) {
        ASSERT_EQ(bookmarkState.marks.size(), 2u);
        // Takes the cursor away from the second bookmark, so that the jump made by Go To later
        // shows as a real move.
        p.Key(VK_HOME, KC_CTRL);
      },
      [](driver::Probe&) { WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_BOOKMARKS), nullptr); },
      [](driver::Probe& p) { Nudge(p); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Bookmarks");
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_BOOKMARKS_LIST, LM_QUERYITEMCOUNT, nullptr, nullptr)), 2);
        EXPECT_EQ(Row(dlg, 0), "00000000  #0");
        // The row has to be chosen before the name is typed and Rename pressed, since Rename works
        // on the chosen row. Row 1 is marks[1], as both are in order of offset.
        WinSendDlgItemMsg(dlg, ID_BOOKMARKS_LIST, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));  // the second
        WinSetDlgItemText(dlg, ID_BOOKMARKS_NAME, "entry point");
        p.Char('r', KC_ALT);  // Rename
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Bookmarks");
        EXPECT_EQ(bookmarkState.marks[1].name, "entry point");
        EXPECT_NE(Row(dlg, 1).find("entry point"), std::string::npos) << Row(dlg, 1);
        WinSendDlgItemMsg(dlg, ID_BOOKMARKS_LIST, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
        p.Char('m', KC_ALT);  // Remove
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Bookmarks");
        EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_BOOKMARKS_LIST, LM_QUERYITEMCOUNT, nullptr, nullptr)), 1);
        // With row 0 removed, the choice passes to the bookmark that is left and the name field
        // follows it. Go To in this same step relies on that choice.
        EXPECT_EQ(p.Text(WinWindowFromID(dlg, ID_BOOKMARKS_NAME)), "entry point") << "the one left is chosen";
        // Enter is meant for the list, so the list needs the focus before the key is sent.
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, ID_BOOKMARKS_LIST));
        p.Key(VK_NEWLINE);  // Go To
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Bookmarks"), NULLHANDLE);
        ASSERT_EQ(bookmarkState.marks.size(), 1u);
        EXPECT_EQ(Cursor(), bookmarkState.marks[0].offset);
        // The bookmark at 0 was the one removed, so the cursor must have left the start of the
        // file.
        EXPECT_GT(Cursor(), 0u);
        p.Key(VK_F3);
      },
  });
  // The name and the removal were kept.
  Run({file}, {
      [](driver::Probe& p) {
        ASSERT_EQ(bookmarkState.marks.size(), 1u);
        EXPECT_EQ(bookmarkState.marks[0].name, "entry point");
        p.Key(VK_F3);
      },
  });
}

// The bookmark colour of the profile ("Vexlor", "Bookmark": a colour index
// as text); anything else is the default, cyan on the default background.
TEST_F(BookmarkTest, TheProfilesColourIsTakenOnlyWhenItIsAColourIndex) {
  const struct {
    const char* entry;  // the line in the profile, none when null
    COLOR color;
  } cases[] = {
      {"Bookmark = \"2\"", CLR_RED},   {"Bookmark = \"-1\"", CLR_BLACK}, {"Bookmark = \"-2\"", CLR_WHITE},
      {"Bookmark = \"16\"", CLR_CYAN}, {"Bookmark = \"-3\"", CLR_CYAN},  {"Bookmark = \"2x\"", CLR_CYAN},
      {"Bookmark = \"red\"", CLR_CYAN}, {"Bookmark = \"\"", CLR_CYAN},   {"Bookmark = \"0000000000000002\"", CLR_CYAN},
      {nullptr, CLR_CYAN},
  };
  const std::string file = MakeFile("colour.bin", CountingBytes(0x40));
  for (const auto& c : cases) {
    const std::string entry = c.entry ? std::string(c.entry) + "\n" : "";
    // The whole profile is written again before each run, so the entry of the case before does not
    // linger. The case without an entry depends on this.
    home_.Write("config/vexlor/profile.ini", "[Vexlor]\nView = \"inspector=hidden order=little\"\n" + entry);
    Run({file}, {[&c](driver::Probe& p) {
      EXPECT_EQ(BookmarkColor(), c.color) << (c.entry ? c.entry : "no entry");
      p.Key(VK_F3);
    }});
  }
}

}  // namespace
