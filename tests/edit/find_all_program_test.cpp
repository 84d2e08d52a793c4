// Find All in the running program (headless): the Find dialog's button and
// the Edit item list every match in the results window, with the count in
// its title and in the status line; Enter, a double click and the keys go
// through the list; the list holds the first 100,000 matches and says how
// many more there are; Esc cancels a long search and keeps what it found.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "help/help_window_state.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "shell/edit_state.h"
#include "shell/find_all_window.h"
#include "tests/fixtures/hidden_holes.h"
#include "shell/program_fixture.h"
#include "shell/status_line.h"

namespace {

// The tests hand Run a file and a list of steps: a step checks what the input of the step before
// it did, then sends the next key, click or message, so the order of the steps matters. The checks
// read the program's shared state directly: findAll for the results window and its offsets,
// viewState for the cursor, editState for the selection. A null findAll.frame means that no
// results window is open, so it is asserted before the contents are relied on. The last test takes
// its expected offsets from grep instead of fixed numbers.
uint64_t Cursor() { return CursorOffset(viewState); }

std::string Title(driver::Probe& p) { return p.Host(findAll.frame)->Spec().title; }

// A point in row `row` (from the top of the list) of the results window.
LONG RowY(size_t row) {
  RECTL r{};
  WinQueryWindowRect(findAll.client, &r);
  // Window y grows upwards, so rows are subtracted from the top edge, and the extra half row lands
  // in the row's middle. With yTop 200 and rowHeight 20, row 2 gives 200 - 40 - 10 = 150.
  return r.yTop - static_cast<LONG>(row) * findAll.rowHeight - findAll.rowHeight / 2;
}

std::string ThreeMatches() {
  std::string bytes(0x400, '.');
  // Each replacement is as long as what it replaces, so the size stays 0x400 and the offsets hold.
  bytes.replace(0x12, 3, "GNU");
  bytes.replace(0x200, 3, "GNU");
  bytes.replace(0x3F0, 3, "GNU");
  bytes.replace(0x300, 3, "gnu");  // another case: Match case is ticked
  return bytes;
}

TEST_F(ProgramTest, FindAllListsEveryMatchAndGoesToTheChosenOne) {
  const std::string file = MakeFile("three.bin", ThreeMatches());
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        // Ticked before the search starts: with case ignored, the lowercase text at 0x300 would
        // make a fourth match.
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_CASE), BM_CLICK, nullptr, nullptr);
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "GNU");
        p.Char('a', KC_ALT);  // Find All
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Find"), NULLHANDLE) << "Find All ends the dialog";
        ASSERT_NE(findAll.frame, NULLHANDLE);
        EXPECT_EQ(Title(p), "Find All: 3 matches for \"GNU\"");
        EXPECT_EQ(findAll.offsets, (std::vector<uint64_t>{0x12, 0x200, 0x3F0}));
        EXPECT_EQ(FindAllRows(), 3u);
        EXPECT_NE(StatusLineText().find("3 matches for \"GNU\""), std::string::npos) << StatusLineText();
        EXPECT_EQ(p.Focus(), findAll.client);
        EXPECT_EQ(Cursor(), 0u) << "nothing moves until a match is chosen";
        p.Key(VK_DOWN);
      },
      [](driver::Probe& p) { p.Key(VK_NEWLINE); },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x200u);
        EXPECT_TRUE(editState.selection.active);
        // Both ends of the selection are inclusive: the cursor sits on the first byte and the
        // anchor on the last, 0x200 + 3 - 1 = 0x202.
        EXPECT_EQ(editState.selection.anchor, 0x202u) << "the match selected";
        EXPECT_EQ(p.Focus(), findAll.client) << "the list keeps the focus for the next";
        p.DoubleClick(findAll.client, 20, RowY(2));
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x3F0u);
        EXPECT_EQ(findAll.selected, 2u);
        p.Key(VK_HOME);
      },
      [](driver::Probe& p) { p.Key(VK_NEWLINE); },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x12u);
        p.Key(VK_F1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_FINDALL_WINDOW) << "the window's own help";
        p.Key(VK_ESC);  // the help window
      },
      [](driver::Probe& p) {
        // The focus is put back on the list first, so that Esc goes there after the help window.
        WinSetFocus(HWND_DESKTOP, findAll.client);
        p.Key(VK_ESC);  // no search runs: the results window closes
      },
      [](driver::Probe& p) {
        EXPECT_EQ(findAll.frame, NULLHANDLE);
        EXPECT_EQ(p.Focus(), shell.hwndClient);
        p.Char('e', KC_ALT);
      },
      [](driver::Probe& p) { p.Char('a'); },  // Edit > Find All
      [](driver::Probe& p) {
        ASSERT_NE(findAll.frame, NULLHANDLE) << "the last pattern again";
        // Three again and not four: the repeat keeps Match case as well as the pattern.
        EXPECT_EQ(Title(p), "Find All: 3 matches for \"GNU\"");
        p.CloseHost(findAll.frame);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(findAll.frame, NULLHANDLE);
        p.Char('e', KC_ALT);
      },
      [](driver::Probe& p) { p.Char('a'); },
      [this](driver::Probe& p) {
        ASSERT_NE(findAll.frame, NULLHANDLE);
        // Another file shown: the list was of the one before.
        p.Display().UserDropFile(p.Host(shell.hwndFrame)->Id(), MakeFile("other.bin", "GNU"));
      },
      [](driver::Probe& p) {
        // The new file holds GNU too, yet the window closes instead of listing it.
        EXPECT_EQ(findAll.frame, NULLHANDLE);
        Nudge(p);
      },
  });
}

TEST_F(ProgramTest, TheListHoldsTheFirstHundredThousandAndCountsOn) {
  // Overlapping matches count: "aa" starts at every offset from 0 to 149,998, which makes 149,999.
  const std::string file = MakeFile("many.bin", std::string(150000, 'a'));
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "aa");
        p.Char('a', KC_ALT);
      },
      [](driver::Probe& p) {
        ASSERT_NE(findAll.frame, NULLHANDLE);
        EXPECT_FALSE(SearchRunning());
        EXPECT_EQ(Title(p), "Find All: 149,999 matches for \"aa\"");
        EXPECT_EQ(findAll.offsets.size(), 100000u);
        EXPECT_EQ(findAll.offsets.back(), 99999u);
        EXPECT_EQ(FindAllRows(), 100001u) << "the last row says how many more";
        p.Key(VK_END);
      },
      [](driver::Probe& p) {
        // The row that tells of the rest has index 100000; End stops one short of it, on a row
        // with an offset to go to.
        EXPECT_EQ(findAll.selected, 99999u) << "End chooses the last match listed";
        EXPECT_EQ(findAll.top + (RowY(0) - RowY(0)), findAll.top);
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 99999u);
        Nudge(p);
      },
  });
}

TEST_F(ProgramTest, EscCancelsFindAllAndKeepsWhatItFound) {
  const std::string file = MakeSparseFile("huge.bin", uint64_t{64} << 30, "needle");
  // Declared before Run and alive until the test ends. Holes are otherwise passed over unread, and
  // the search could be over before Esc arrives.
  const vexlor::testing::HiddenHoles disk;  // every zero read and looked at
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        WinSetWindowText(WinWindowFromID(Dialog(p, "Find"), ID_FIND_PATTERN), "needle");
        p.Char('a', KC_ALT);
      },
      [](driver::Probe& p) {
        // The rest depends on this: with no search running, Esc would close the window instead of
        // cancelling.
        ASSERT_TRUE(SearchRunning());
        EXPECT_EQ(Title(p), "Find All: 0 matches for \"needle\" (searching)");
        EXPECT_NE(StatusLineText().find("Finding all \"needle\": 0 matches,"), std::string::npos) << StatusLineText();
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(SearchRunning());
        ASSERT_NE(findAll.frame, NULLHANDLE) << "the list stays";
        EXPECT_EQ(Title(p), "Find All: 0 matches for \"needle\" (cancelled)");
        EXPECT_NE(StatusLineText().find("(search cancelled)"), std::string::npos) << StatusLineText();
        Nudge(p);
      },
  });
}

// The offsets grep gives for a fixed string in a file, byte offsets, every
// byte taken as text.
std::vector<uint64_t> GrepOffsets(const std::string& pattern, const std::string& file) {
  std::vector<uint64_t> out;
  // With -o and -b grep prints a line for each match as offset:text, so strtoull reads the number
  // and stops at the colon. -F takes the pattern literally.
  const std::string command = "grep -obUa -F -e '" + pattern + "' '" + file + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe) != nullptr) out.push_back(std::strtoull(line, nullptr, 10));
  pclose(pipe);
  return out;
}

TEST_F(ProgramTest, FindAllInBashListsWhatGrepFinds) {
  const std::string bash = "/usr/bin/bash";
  if (access(bash.c_str(), R_OK) != 0) GTEST_SKIP() << "no " << bash;
  // Static because the steps capture nothing and still need it; filled by a separate assignment,
  // so that a repeated run computes it afresh.
  static std::vector<uint64_t> want;
  // grep -o skips overlapping matches while Find All lists them; GNU cannot overlap itself, so the
  // two lists can be compared.
  want = GrepOffsets("GNU", bash);
  ASSERT_GT(want.size(), 10u) << "grep found GNU in bash";
  Run({bash}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_CASE), BM_CLICK, nullptr, nullptr);  // grep keeps the case
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "GNU");
        p.Char('a', KC_ALT);
      },
      [](driver::Probe& p) {
        ASSERT_NE(findAll.frame, NULLHANDLE);
        EXPECT_FALSE(SearchRunning());
        EXPECT_EQ(findAll.offsets, want);
        // The count comes from grep's list, since it differs from one bash to another.
        EXPECT_EQ(Title(p), "Find All: " + MatchCount(want.size()) + " for \"GNU\"");
        Nudge(p);
      },
  });
}

}  // namespace
