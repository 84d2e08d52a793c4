// The Edit pull-down in the running program (headless): its items and
// keys beside the specified ones, Go to Offset, Find with its highlight,
// selecting by keys and mouse and what the copies put on the clipboard,
// the status line, and cancelling a long search.
#include <string>
#include <vector>

#include "engine/dump_line.h"
#include "engine/selection.h"
#include "help/help_window_state.h"
#include "resources/compare_ids.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "resources/view_ids.h"
#include "resources/iddef.h"
#include "shell/edit_state.h"
#include "shell/program_fixture.h"
#include "shell/selection_paint.h"
#include "shell/status_line.h"
#include "tests/fixtures/hidden_holes.h"

namespace {

// The result can lie past the end of the file, since the last line has 16 columns whether or not
// the file fills them.
uint64_t Cursor() { return CursorOffset(viewState); }

std::string Clipboard(driver::Probe& p) { return p.Display().ClipboardText(); }

HWND ActionBar() { return WinWindowFromID(shell.hwndFrame, FID_MENU); }

// The buffer starts out zeroed, so an item that copies no text gives an empty string, which
// matches none of the expected ones. Its size goes along in the message, and a longer item text
// would have to raise it.
std::string ItemText(USHORT id) {
  char text[64] = {};
  WinSendMsg(ActionBar(), MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof text), MPFROMP(text));
  return text;
}

// Yellow pixels in the hex cells and in the character cell of byte `column`
// on view row `row`.
int HighlightPixels(driver::Probe& p, int column, int row) {
  // Each byte has two hex cells, one for each digit, and one character cell. The three counts are
  // added, so zero proves that none of them is highlighted, while a positive sum does not say
  // which of them is.
  const RECTL hex = CellRect(viewState.layout.HexCell(column), row);
  const RECTL hex2 = CellRect(viewState.layout.HexCell(column) + 1, row);
  const RECTL chr = CellRect(viewState.layout.CharCell(column), row);
  const display::Pixel y = Rgb(HighlightColor());
  return CountColor(p, shell.hwndClient, hex, y) + CountColor(p, shell.hwndClient, hex2, y) +
         CountColor(p, shell.hwndClient, chr, y);
}

// Types into the focus window of the dialog and presses Enter.
void Answer(driver::Probe& p, const std::string& text) {
  // The window that has the focus gets the keys, so the dialog must be up already, which is why it
  // is opened in an earlier step. Text that is selected in the field is replaced, not added to.
  p.Type(text);
  p.Key(VK_NEWLINE);
}

TEST_F(ProgramTest, TheEditPullDownComesAfterFileWithItsItemsAndKeys) {
  Run({}, {[](driver::Probe& p) {
    const HWND bar = ActionBar();
    // Positions count from 0, and the item ids are compared in order, so a pull-down put in
    // between or moved fails here.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), nullptr)), IDM_FILE);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), nullptr)), IDM_EDIT);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(2), nullptr)), IDM_VIEW);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(3), nullptr)), IDM_EXIT);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(4), nullptr)), IDM_HELP);
    // The texts are compared as stored: ~ marks the mnemonic letter and the tab sets off the key's
    // name. That name is only text; the accelerator table further down is what makes the key work.
    const std::pair<USHORT, const char*> items[] = {
        {IDM_EDIT, "~Edit"},
        {IDM_COPYHEX, "~Copy as Hex\tCtrl+Ins"},
        {IDM_COPYTEXT, "Copy as ~Text"},
        {IDM_FIND, "~Find...\tCtrl+F"},
        {IDM_FINDNEXT, "Find ~Next\tCtrl+G"},
        {IDM_FINDPREV, "Find ~Previous\tShift+Ctrl+G"},
        {IDM_FINDALL, "Find ~All"},
        {IDM_BOOKMARK, "~Bookmark\tCtrl+B"},
        {IDM_NEXTBOOKMARK, "Ne~xt Bookmark\tF2"},
        {IDM_PREVBOOKMARK, "Pre~vious Bookmark\tShift+F2"},
        {IDM_BOOKMARKS, "Boo~kmarks..."},
        {IDM_GOTO, "~Go to Offset...\tCtrl+J"},
        // The specified items keep their texts.
        {IDM_OPEN, "~Open...\tCtrl+O"},
        {IDM_PRINTDUMP, "~Print File...\tCtrl+P"},
        {IDM_PREFERRED, "~Set Preferences...\tCtrl+C"},
        {IDM_EXITTARNIX, "E~xit Vexlor\tF3"},
    };
    for (const auto& [id, text] : items) EXPECT_EQ(ItemText(id), text) << id;
    // The main window's keys: table 3's four first, as stored, then the five
    // of the Edit pull-down, the bookmarks' three and the View pull-down's three (F8, F6, Shift+F6).
    const HACCEL table = WinQueryAccelTable(shell.hab, shell.hwndFrame);
    // Called without a buffer, WinCopyAccelTable returns the bytes it needs. The second call fills
    // the buffer, which holds the header and the entries behind it, so it can't be sized from
    // ACCELTABLE alone.
    std::vector<BYTE> bytes(WinCopyAccelTable(table, nullptr, 0));
    auto* copy = reinterpret_cast<ACCELTABLE*>(bytes.data());
    WinCopyAccelTable(table, copy, static_cast<USHORT>(bytes.size()));
    WinDestroyAccelTable(table);
    // Each row has the order of the entry's fields: flags, key, command. The rows are compared by
    // position, so a new key belongs at its place in the table and not just at the end.
    const std::vector<std::vector<USHORT>> want = {
        {AF_VIRTUALKEY, VK_F3, IDM_EXITTARNIX},
        {AF_CHAR | AF_CONTROL, 'o', IDM_OPEN},
        {AF_CHAR | AF_CONTROL, 'c', IDM_PREFERRED},
        {AF_CHAR | AF_CONTROL, 'p', IDM_PRINTDUMP},
        {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, IDM_COPYHEX},
        {AF_CHAR | AF_CONTROL, 'f', IDM_FIND},
        {AF_CHAR | AF_CONTROL, 'g', IDM_FINDNEXT},
        {AF_CHAR | AF_CONTROL | AF_SHIFT, 'g', IDM_FINDPREV},
        {AF_CHAR | AF_CONTROL, 'j', IDM_GOTO},
        {AF_CHAR | AF_CONTROL, 'b', IDM_BOOKMARK},
        {AF_VIRTUALKEY, VK_F2, IDM_NEXTBOOKMARK},
        {AF_VIRTUALKEY | AF_SHIFT, VK_F2, IDM_PREVBOOKMARK},
        {AF_VIRTUALKEY, VK_F8, IDM_INSPECTOR},
        {AF_VIRTUALKEY, VK_F6, IDM_NEXTDIFF},
        {AF_VIRTUALKEY | AF_SHIFT, VK_F6, IDM_PREVDIFF},
    };
    // Must hold before the loop, which would otherwise read entries beyond those copied.
    ASSERT_EQ(copy->cAccel, want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ((std::vector<USHORT>{copy->aaccel[i].fs, copy->aaccel[i].key, copy->aaccel[i].cmd}), want[i]) << i;
    }
    // A step that gives the program no key or mouse input of its own ends with Nudge; the other
    // steps in these tests end with their input.
    Nudge(p);
  }});
}

TEST_F(ProgramTest, FOneOnEachEditItemShowsItsOwnHelp) {
  const std::string file = MakeFile("data.bin", CountingBytes(64));
  std::vector<driver::Step> steps;
  // Three steps for each item: open the pull-down, put the highlight on the item and press F1,
  // then check the help and close it. The next round opens the pull-down again from the start.
  for (USHORT id : {IDM_COPYHEX, IDM_COPYTEXT, IDM_FIND, IDM_FINDNEXT, IDM_FINDPREV, IDM_FINDALL, IDM_BOOKMARK,
                    IDM_NEXTBOOKMARK, IDM_PREVBOOKMARK, IDM_BOOKMARKS, IDM_GOTO}) {
    steps.push_back([](driver::Probe& p) { p.Char('e', KC_ALT); });
    steps.push_back([id](driver::Probe& p) {
      // TRUE has the bar look for the id in its pull-downs too, where these items are. The empty
      // second parameter leaves the menu up, so F1 meets a highlighted item and the command is not
      // carried out.
      WinSendMsg(ActionBar(), MM_SELECTITEM, MPFROM2SHORT(id, TRUE), nullptr);
      p.Key(VK_F1);
    });
    // The id is captured by value because the steps run after this loop has ended. The help panel
    // shown has the same number as the menu item's command.
    steps.push_back([id](driver::Probe& p) {
      EXPECT_EQ(helpState.currentHelpId, id);
      p.Key(VK_ESC);  // the help window
    });
  }
  steps.push_back([](driver::Probe& p) { Nudge(p); });
  Run({file}, steps);
}

// A cursor of 0 also marks a refused entry, so the table can't hold a case that goes to offset 0
// and succeeds.
struct GoToCase {
  const char* typed;
  uint64_t cursor;       // where the cursor ends
  const char* refusal;   // the box that keeps the dialog open, or null
};

TEST_F(ProgramTest, GoToOffsetMovesTheCursorOrSaysWhyNot) {
  const uint64_t size = 0x30000;
  const std::string file = MakeFile("data.bin", CountingBytes(size));
  // Plain digits are hex, # marks decimal, and the percentage is taken of the size: half of
  // 0x30000 is 0x18000. In "0001:F3E-" the colon is skipped and the dash counts as a zero digit.
  // "30000" is the size itself, one more than the last offset 0x2FFFF, and is the smallest offset
  // refused here.
  const GoToCase cases[] = {
      {"1F3E0", 0x1F3E0, nullptr},
      {"0x2FFFF", 0x2FFFF, nullptr},
      {"0001:F3E-", 0x1F3E0, nullptr},
      {"#100", 100, nullptr},
      {"50%", 0x18000, nullptr},
      {"30000", 0, "The offset is past the end of the file."},
      {"xyz", 0, nullptr},  // refused with the long explanation
  };
  for (const GoToCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Run({file}, {
        [](driver::Probe& p) { p.Char('j', KC_CTRL); },
        [&](driver::Probe& p) {
          // A failed ASSERT leaves only this lambda, so nothing is typed when the dialog is
          // missing.
          ASSERT_NE(Dialog(p, "Go to Offset"), NULLHANDLE);
          // The field starts with the cursor's offset, selected: typing replaces it.
          EXPECT_EQ(p.Text(WinWindowFromID(Dialog(p, "Go to Offset"), ID_GOTO_OFFSET)), "0");
          Answer(p, c.typed);
        },
        [&](driver::Probe& p) {
          const bool refused = c.cursor == 0;
          EXPECT_EQ(Dialog(p, "Go to Offset") != NULLHANDLE, refused);
          // "xyz" has no text to look for; for it only the dialog staying open and the unmoved
          // cursor are checked.
          if (c.refusal != nullptr) {
            EXPECT_NE(MessageBoxWith(p, c.refusal), NULLHANDLE);
          }
          if (refused) {
            // Enter closes only the box over the dialog. The dialog itself is left for the Esc of
            // the next step.
            p.Key(VK_NEWLINE);  // the box
            return;
          }
          EXPECT_EQ(Cursor(), c.cursor);
          // The cursor's line is in view.
          EXPECT_GE(viewState.cursorLine, viewState.topLine);
          // The distance from the top line in pixels must be less than the height of the area, so
          // at least the upper edge of the cursor's line is visible.
          EXPECT_LT((viewState.cursorLine - viewState.topLine) * viewState.lineHeight, viewState.areaHeight);
          Nudge(p);
        },
        [&](driver::Probe& p) {
          if (c.cursor == 0) {
            EXPECT_EQ(Cursor(), 0u);  // nothing moved
            p.Key(VK_ESC);            // the dialog
          } else {
            Nudge(p);
          }
        },
    });
  }
}

TEST_F(ProgramTest, FindPutsTheCursorOnTheMatchAndHighlightsIt) {
  std::string bytes = CountingBytes(4096);
  // Five bytes replace five, so the file keeps its length and the bytes behind keep their offsets.
  bytes.replace(0x523, 5, "Hello");
  bytes.replace(0x900, 5, "hello");
  const std::string file = MakeFile("data.bin", bytes);
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Find"), NULLHANDLE);
        Answer(p, "HELLO");
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Find"), NULLHANDLE);
        EXPECT_EQ(Cursor(), 0x523u);
        ASSERT_TRUE(editState.selection.active);
        // The match covers 0x523 to 0x527. The cursor goes to its first byte and the anchor to its
        // last, the reverse of a selection made by moving forward with Shift.
        EXPECT_EQ(editState.selection.anchor, 0x527u);
        // The five bytes are highlighted on screen (the cursor's own byte is
        // inverted over it); the bytes beside them are not.
        const int row = static_cast<int>(viewState.cursorLine - viewState.topLine);
        // Offset 0x523 is column 3, the cursor's own, so the count starts at 4; columns 2 and 8
        // are the neighbours on either side.
        for (int column = 4; column <= 7; ++column) EXPECT_GT(HighlightPixels(p, column, row), 20) << column;
        EXPECT_EQ(HighlightPixels(p, 2, row), 0);
        EXPECT_EQ(HighlightPixels(p, 8, row), 0);
        p.Char('g', KC_CTRL);  // Find Next: the other case, further on
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x900u);
        p.Key(VK_RIGHT);  // any move ends the highlight
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(editState.selection.active);
        const int row = static_cast<int>(viewState.cursorLine - viewState.topLine);
        // Column 0 is the first byte of the match at 0x900. The cursor has left it for column 1,
        // so neither inversion nor highlight may remain there.
        EXPECT_EQ(HighlightPixels(p, 0, row), 0);
        // With the case kept the only match is "Hello": backward from here, wrapping never.
        p.Char('f', KC_CTRL);
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        // A click toggles the box, and this one starts unticked because the search before it
        // ignored case.
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_CASE), BM_CLICK, nullptr, nullptr);
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_BACKWARD), BM_CLICK, nullptr, nullptr);
        // The last pattern is still there.
        EXPECT_EQ(p.Text(WinWindowFromID(dlg, ID_FIND_PATTERN)), "HELLO");
        // "HELLO" with the case kept would match neither place, so the pattern has to be changed
        // too.
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "Hello");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        // The search starts behind 0x900 and passes over the "hello" there, which differs in case,
        // before it reaches 0x523.
        EXPECT_EQ(Cursor(), 0x523u);
        EXPECT_TRUE(editState.find.backward);
        EXPECT_TRUE(editState.find.matchCase);
        p.Char('j', KC_CTRL);
      },
      [](driver::Probe& p) { Answer(p, "0"); },
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        // Hex bytes with a wildcard, forward again: the first of the two.
        const HWND dlg = Dialog(p, "Find");
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_HEX), BM_CLICK, nullptr, nullptr);
        // The dialog keeps the direction of the last search, which was backward; from offset 0
        // that would find nothing.
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_FORWARD), BM_CLICK, nullptr, nullptr);
        // The bytes are e, l, any one, o. In "Hello" they begin at the second letter, hence 0x523
        // + 1.
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "65 6C ?? 6F");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x524u);
        Nudge(p);
      },
  });
}

TEST_F(ProgramTest, NoMatchAndABadPatternSayWhy) {
  const std::string file = MakeFile("data.bin", CountingBytes(300));
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) { Answer(p, "absent"); },
      [](driver::Probe& p) {
        EXPECT_NE(MessageBoxWith(p, "Not found: \"absent\""), NULLHANDLE);
        EXPECT_EQ(Cursor(), 16u);  // nothing moved
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_HEX), BM_CLICK, nullptr, nullptr);
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "4D 5G");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        // Characters are counted from 1: in "4D 5G" the 5 is the fourth. The message quotes the
        // whole pair, not just the wrong digit.
        EXPECT_NE(MessageBoxWith(p, "\"5G\" is not a hex byte at character 4."), NULLHANDLE);
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_NE(Dialog(p, "Find"), NULLHANDLE);  // still open
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Find"), NULLHANDLE);
        EXPECT_EQ(Cursor(), 16u);
        Nudge(p);
      },
  });
}

// The two results differ on purpose. The clipboard holds what the copy command gave, in its own
// format, while PRIMARY is hex even when the copy was text. It also stays empty where the copy
// falls back on the cursor's byte.
struct SelectCase {
  const char* what;
  std::vector<driver::Step> moves;  // from the cursor on offset 0x25
  USHORT copy;                      // IDM_COPYHEX or IDM_COPYTEXT
  std::string clipboard;
  // What another program gets of the desktop's selection (PRIMARY): the
  // selected bytes as hex, nothing without a selection.
  std::string primary;
};

TEST_F(ProgramTest, SelectionsByKeysAndMouseAndWhatTheCopiesGive) {
  std::string bytes = CountingBytes(0x400);
  // Puts the letters A to H at 0x20 to 0x27, so the cursor's byte at 0x25 is F. From 0x28 on the
  // counting goes on with 28, which is '('.
  bytes.replace(0x20, 8, "ABCDEFGH");
  const std::string file = MakeFile("data.bin", bytes);
  // Captures by value, since the parameters are gone by the time the step runs.
  auto key = [](USHORT vk, USHORT mods) { return [=](driver::Probe& p) { p.Key(vk, mods); }; };
  // Row 2 is the line at 0x20, provided the view is at the top of the file. The few pixels added
  // put the point inside the cell, not on its edge. It is called from within the steps, when the
  // window has a layout to ask.
  auto atByte = [](int column) {
    return POINTL{CellRect(viewState.layout.HexCell(column), 2).xLeft + 2, CellRect(0, 2).yBottom + 3};
  };
  // The anchor is the byte the cursor stood on and counts too: three times Right from 0x25 gives
  // four bytes, 0x25 to 0x28. Shift+Down reaches 0x35, 17 bytes, broken after sixteen from the
  // selection's start and not at the dump's lines. Shift+Home goes to offset 0 and gives 38 bytes.
  // In the drags the button press sets the anchor, so the 0x25 plays no part.
  const SelectCase cases[] = {
      {"Shift+Right three times", {key(VK_RIGHT, KC_SHIFT), key(VK_RIGHT, KC_SHIFT), key(VK_RIGHT, KC_SHIFT)},
       IDM_COPYHEX, "46 47 48 28", "46 47 48 28"},
      {"Shift+Left twice, as text", {key(VK_LEFT, KC_SHIFT), key(VK_LEFT, KC_SHIFT)}, IDM_COPYTEXT, "DEF", "44 45 46"},
      {"Shift+Down", {key(VK_DOWN, KC_SHIFT)}, IDM_COPYHEX,
       "46 47 48 28 29 2A 2B 2C 2D 2E 2F 30 31 32 33 34\n35", "46 47 48 28 29 2A 2B 2C 2D 2E 2F 30 31 32 33 34\n35"},
      {"Shift+Up, as text", {key(VK_UP, KC_SHIFT)}, IDM_COPYTEXT, "...........ABCDEF",
       "15 16 17 18 19 1A 1B 1C 1D 1E 1F 41 42 43 44 45\n46"},
      {"a move without Shift ends it", {key(VK_RIGHT, KC_SHIFT), key(VK_RIGHT, 0)}, IDM_COPYHEX, "48", ""},
      {"nothing selected: the cursor's byte", {}, IDM_COPYTEXT, "F", ""},
      {"Shift+Home", {key(VK_HOME, KC_SHIFT)}, IDM_COPYHEX,
       "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F\n"
       "41 42 43 44 45 46",
       "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F\n"
       "41 42 43 44 45 46"},
      {"a drag from byte 2 to byte 6 of the line",
       {[=](driver::Probe& p) {
          const POINTL a = atByte(2), b = atByte(6);
          p.MouseDown(shell.hwndClient, a.x, a.y);
          p.MouseMove(shell.hwndClient, b.x, b.y);
          p.MouseUp(shell.hwndClient, b.x, b.y);
        }},
       IDM_COPYHEX, "43 44 45 46 47", "43 44 45 46 47"},
      {"a drag backward", {[=](driver::Probe& p) {
          const POINTL a = atByte(3), b = atByte(1);
          p.MouseDown(shell.hwndClient, a.x, a.y);
          p.MouseMove(shell.hwndClient, b.x, b.y);
          p.MouseUp(shell.hwndClient, b.x, b.y);
        }},
       IDM_COPYTEXT, "BCD", "42 43 44"},
      {"Shift+click", {[=](driver::Probe& p) {
          const POINTL b = atByte(9);
          const MPARAM at = MPFROM2SHORT(static_cast<USHORT>(b.x), static_cast<USHORT>(b.y));
          // Sent as a message because the Shift state has to travel with the click: it is in the
          // high half of the second parameter, the position in the first. The selection then runs
          // from the old cursor at 0x25 to byte 9 of the line, 0x29.
          WinSendMsg(shell.hwndClient, WM_BUTTON1DOWN, at, MPFROM2SHORT(0, KC_SHIFT));
          WinSendMsg(shell.hwndClient, WM_BUTTON1UP, at, MPFROM2SHORT(0, KC_SHIFT));
          Nudge(p);
        }},
       IDM_COPYTEXT, "FGH()", "46 47 48 28 29"},
  };
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<driver::Step> steps;
    steps.push_back([](driver::Probe& p) {
      p.Char('j', KC_CTRL);
    });
    // Offsets typed without a prefix are hex, so this is 0x25. Each case has a run of its own and
    // takes no selection over from the one before.
    steps.push_back([](driver::Probe& p) { Answer(p, "25"); });
    for (const driver::Step& s : c.moves) steps.push_back(s);
    steps.push_back([&](driver::Probe& p) {
      // Emptied first, so that a copy that does nothing can't pass with the text of an earlier
      // case.
      p.Display().SetClipboardText("");
      // Sent to the client as a command, which works for both copies alike; Copy as Text has no
      // key.
      WinSendMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(c.copy), nullptr);
      EXPECT_EQ(Clipboard(p), c.clipboard);
      EXPECT_EQ(p.Display().PrimarySelectionText(SIZE_MAX), c.primary);
      Nudge(p);
    });
    Run({file}, steps);
  }
}

TEST_F(ProgramTest, ACopyFromAnEmptyFileSaysThereIsNothingToCopy) {
  const std::string file = MakeFile("empty.bin", "");
  Run({file}, {
      [](driver::Probe& p) {
        // A marker to show that the refused copy leaves the clipboard's contents alone and does
        // not empty them.
        p.Display().SetClipboardText("before");
        p.Key(VK_INSERT, KC_CTRL);
      },
      [](driver::Probe& p) {
        EXPECT_NE(MessageBoxWith(p, "The file is empty: there is nothing to copy."), NULLHANDLE);
        EXPECT_EQ(Clipboard(p), "before");
        p.Key(VK_NEWLINE);
      },
  });
}

TEST_F(ProgramTest, ASelectionOverSixteenMiBIsRefusedWhole) {
  // Shift+Ctrl+End selects everything: 16 MiB is copied, one byte more is not.
  for (const uint64_t size : {uint64_t{16} << 20, (uint64_t{16} << 20) + 1}) {
    SCOPED_TRACE(size);
    // The limit itself is still allowed: 16777216 bytes are copied, 16777217 are not.
    const bool refused = size > (uint64_t{16} << 20);
    const std::string file = MakeSparseFile("big.bin", size, "Z");
    Run({file}, {
        [](driver::Probe& p) { p.Key(VK_END, KC_SHIFT | KC_CTRL); },
        [](driver::Probe& p) {
          p.Display().SetClipboardText("before");
          p.Key(VK_INSERT, KC_CTRL);
        },
        [=](driver::Probe& p) {
          const std::string box = "The selection is " + std::to_string(size) +
                                  " bytes long; at most 16 MiB (16777216 bytes) can be copied. Nothing was copied.";
          // One comparison for both sizes: the box must be there when the copy is refused and must
          // not be there otherwise.
          EXPECT_EQ(MessageBoxWith(p, box) != NULLHANDLE, refused);
          const std::string clip = Clipboard(p);
          if (refused) {
            EXPECT_EQ(clip, "before");
            p.Key(VK_NEWLINE);
            return;
          }
          // Checks the length instead of the whole text, which would be 16777216 * 3 - 1 =
          // 50331647 characters.
          EXPECT_EQ(clip.size(), size * 3 - 1);
          // The last five characters are two pairs and the blank between them: a zero of the
          // sparse part and the Z at the very end. The size is a multiple of 16, so no line break
          // falls between the two.
          EXPECT_EQ(clip.substr(clip.size() - 5), "00 5A");
          Nudge(p);
        },
    });
  }
}

// The status is the whole text of the window, its three lines joined by newlines. Without a
// selection or note the third is empty, so the expected text ends in a newline.
struct StatusCase {
  const char* what;
  std::string file;
  const char* typed;  // Go to Offset
  std::string status;
};

TEST_F(ProgramTest, TheStatusLineFollowsTheCursor) {
  std::string bytes = CountingBytes(0x100);
  const std::string small = MakeFile("small.bin", bytes);
  // The four bytes are the last of the file and start at 0x500000000. At 0x500000002 two are left,
  // 03 and 04, enough for the 16-bit values only.
  const std::string large = MakeSparseFile("large.bin", (uint64_t{5} << 32) + 4, "\x01\x02\x03\x04");
  const StatusCase cases[] = {
      {"the start", small, "0",
       "Offset 00000000 = 0\tof 256 bytes\tByte 00 = 0 = +0 '.'\n"
       "LE 0100 03020100 0706050403020100\tBE 0001 00010203 0001020304050607\n"},
      {"the end", small, "FF", "Offset 000000FF = 255\tof 256 bytes\tByte FF = 255 = -1 '.'\n\n"},
      {"past 4 GiB", large, "500000002",
       "Offset 500000002 = 21474836482\tof 21474836484 bytes\tByte 03 = 3 = +3 '.'\nLE 0403\tBE 0304\n"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.what);
    Run({c.file}, {
        [](driver::Probe& p) { p.Char('j', KC_CTRL); },
        [&](driver::Probe& p) { Answer(p, c.typed); },
        [&](driver::Probe& p) {
          const HWND status = WinWindowFromID(shell.hwndFrame, ID_STATUSLINE);
          EXPECT_EQ(p.Text(status), c.status);
          // Below the client, across the frame, with text drawn on it.
          const RECTL s = p.Rect(status), client = p.Rect(shell.hwndClient);
          // Window coordinates grow upward, so the upper edge of a window below the client is at
          // most the client's lower edge.
          EXPECT_LE(s.yTop, client.yBottom);
          EXPECT_EQ(s.xRight - s.xLeft, p.Rect(shell.hwndFrame).xRight - p.Rect(shell.hwndFrame).xLeft);
          // Moved to the window's own origin, because the pixels are counted relative to the
          // status line and not to the screen.
          RECTL all{0, 0, s.xRight - s.xLeft, s.yTop - s.yBottom};
          EXPECT_GT(CountInk(p, status, all, Rgb(CLR_BLACK), Rgb(CLR_PALEGRAY)), 100);
          Nudge(p);
        },
    });
  }
  // Empty while no file is open.
  Run({}, {[](driver::Probe& p) {
    EXPECT_EQ(p.Text(WinWindowFromID(shell.hwndFrame, ID_STATUSLINE)), "");
    Nudge(p);
  }});
}

// Where each run of ink on the status line's first line begins; runs
// closer than a wide blank (a field's own blanks) count as one.
std::vector<LONG> FieldStartsOnScreen(driver::Probe& p) {
  const HWND status = WinWindowFromID(shell.hwndFrame, ID_STATUSLINE);
  const RECTL s = p.Rect(status);
  const LONG height = s.yTop - s.yBottom, width = s.xRight - s.xLeft;
  // Three text lines share the height, less one pixel at the top and one at the bottom.
  const LONG line = (height - 2) / 3;
  // Three quarters of a line's height, so it grows with the font: a line of 16 pixels makes a gap
  // of 12 the least that parts two fields.
  const LONG wideBlank = 3 * line / 4;
  std::vector<LONG> starts;
  // Starts as if a wide blank lay to the left, so that ink near the edge counts as the first
  // field.
  LONG blank = wideBlank;
  for (LONG x = 0; x < width; ++x) {
    // A strip one pixel wide over the first line only, which is at the high end of y since y grows
    // upward.
    const bool ink = CountInk(p, status, RECTL{x, height - 1 - line, x + 1, height - 1}, Rgb(CLR_BLACK),
                              Rgb(CLR_PALEGRAY)) > 0;
    if (ink && blank >= wideBlank) starts.push_back(x);
    // Counts the empty columns since the last ink. A gap narrower than the wide blank is followed
    // by ink that opens no new field.
    blank = ink ? 0 : blank + 1;
  }
  return starts;
}

// The fields stay where they are as the decimal offset grows, past the
// end the line says so, and a selection gives its size and range.
TEST_F(ProgramTest, TheStatusLinesFieldsStayAndItNamesTheSelectionAndTheEnd) {
  const std::string file = MakeFile("forty.bin", CountingBytes(40));
  std::vector<LONG> atStart;
  // A reference, because the frame is created only during the run; a copy made here would keep the
  // handle from before.
  const HWND& frame = shell.hwndFrame;
  auto text = [&](driver::Probe& p) { return p.Text(WinWindowFromID(frame, ID_STATUSLINE)); };
  Run({file}, {
      [&](driver::Probe& p) {
        atStart = FieldStartsOnScreen(p);
        // Offset, size and byte value, the three parts the tabs separate.
        EXPECT_EQ(atStart.size(), 3u);
        p.Char('j', KC_CTRL);
      },
      [&](driver::Probe& p) { Answer(p, "#25"); },
      [&](driver::Probe& p) {
        EXPECT_EQ(text(p).substr(0, text(p).find('\t')), "Offset 00000019 = 25");
        // The decimal offset has grown from one digit to two, yet the size and the byte value must
        // begin at the same pixel columns as at offset 0.
        EXPECT_EQ(FieldStartsOnScreen(p), atStart);
        p.Key(VK_RIGHT, KC_SHIFT);
        p.Key(VK_RIGHT, KC_SHIFT);
      },
      [&](driver::Probe& p) {
        // The newline in front ties the text to the start of a line. Two steps from 0x19 with the
        // first byte counted make three bytes, 0x19 to 0x1B.
        EXPECT_NE(text(p).find("\n3 bytes selected, 0x19 to 0x1B"), std::string::npos) << text(p);
        p.Key(VK_END);
      },
      [&](driver::Probe& p) {
        // End goes to column 15 of the last line: past the file's 40 bytes.
        EXPECT_EQ(Cursor(), 47u);
        // The lines of 40 bytes are 0 to 2, so column 15 of the last is 2 * 16 + 15 = 47. End
        // without Shift has also ended the selection, so the third line is empty again.
        EXPECT_EQ(text(p), "Cursor past the end of the 40-byte file\n\n");
        Nudge(p);
      },
  });
}

// A long search: every zero of a large sparse file on a disk that does not
// tell where its holes are.
TEST_F(ProgramTest, EscCancelsALongSearchAndTheCursorStays) {
  const std::string file = MakeSparseFile("huge.bin", uint64_t{64} << 30, "needle");
  // Has to be in place before the program runs and stay until it ends, so it lives as long as the
  // test. With the holes known, the search could skip the zeros and be over before Esc arrives.
  const vexlor::testing::HiddenHoles disk;
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) { Answer(p, "needle"); },
      [](driver::Probe& p) {
        // The step runs while the search is still under way, so the search must leave room for
        // input. If it had ended already, the checks below would mean nothing.
        ASSERT_TRUE(SearchRunning());
        EXPECT_NE(StatusLineText().find("Searching for \"needle\": "), std::string::npos) << StatusLineText();
        EXPECT_EQ(p.Cursor(), display::Cursor::Wait);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(SearchRunning());
        // The cursor was moved to 16 before the search, so this shows that cancelling neither
        // moves it nor sends it back to the start.
        EXPECT_EQ(Cursor(), 16u);
        EXPECT_NE(StatusLineText().find("(search cancelled)"), std::string::npos);
        EXPECT_EQ(p.Cursor(), display::Cursor::Arrow);
        Nudge(p);
      },
  });
}

// The width of `text` in the status line's font.
LONG StatusTextWidth(const std::string& text) {
  const HPS hps = WinGetPS(editState.hwndStatus);
  RECTL box{0, 0, 0x7FFF, 0x7FFF};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
  // Each presentation space taken with WinGetPS has to be given back, and it is no longer needed
  // once the box is filled.
  WinReleasePS(hps);
  return box.xRight - box.xLeft;
}

TEST_F(ProgramTest, ANewSearchClearsTheCancelledNoteAndALongPatternIsCutToFit) {
  const std::string file = MakeSparseFile("huge.bin", uint64_t{64} << 30, "needle");
  const vexlor::testing::HiddenHoles disk;
  // The two ends differ from the middle and from each other, so the checks can tell which parts of
  // the pattern survive the cut.
  const std::string longPattern = "begin-" + std::string(240, 'x') + "-end";  // 250 bytes
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) { Answer(p, "needle"); },
      [](driver::Probe& p) { p.Key(VK_ESC); },
      [](driver::Probe& p) {
        EXPECT_NE(StatusLineText().find("(search cancelled)"), std::string::npos);
        p.Char('f', KC_CTRL);
      },
      [&](driver::Probe& p) {
        WinSetWindowText(WinWindowFromID(Dialog(p, "Find"), ID_FIND_PATTERN), longPattern.c_str());
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        ASSERT_TRUE(SearchRunning());
        const std::string text = StatusLineText();
        EXPECT_EQ(text.find("(search cancelled)"), std::string::npos) << text;
        // The progress is the second line, between the first and the second newline; the first
        // still describes the cursor.
        const size_t second = text.find('\n') + 1;
        const std::string progress = text.substr(second, text.find('\n', second) - second);  // the second line
        // The pattern's two ends and the figures, its middle cut.
        EXPECT_TRUE(progress.starts_with("Searching for \"begin-xx")) << progress;
        EXPECT_NE(progress.find("xx...xx"), std::string::npos) << progress;
        EXPECT_NE(progress.find("xx-end\": "), std::string::npos) << progress;
        EXPECT_TRUE(progress.ends_with("(Esc cancels)")) << progress;
        // As much of the pattern as fits: one more character would not.
        RECTL box{};
        WinQueryWindowRect(editState.hwndStatus, &box);
        const LONG room = box.xRight - box.xLeft;
        EXPECT_LE(StatusTextWidth(progress), room);
        // Two more x would bring the line to within 8 pixels of the full width or beyond it. This
        // keeps the cut from being much shorter than it needs to be, which the check above would
        // let pass.
        EXPECT_GT(StatusTextWidth("xx" + progress), room - 8);
        // Ends the second search too, which would otherwise go on through 64 GiB.
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(SearchRunning());
        Nudge(p);
      },
  });
}

TEST_F(ProgramTest, AMatchThatRunsOntoTheNextLineComesWhollyIntoView) {
  // Far below the view, across the end of line 1000: scrolled just far
  // enough for the cursor alone, the view would end at line 1000.
  std::string bytes = CountingBytes(64 * 1024);
  const uint64_t at = 1000 * 16 + 13;
  bytes.replace(at, 6, "Spread");
  const std::string file = MakeFile("data.bin", bytes);
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) { Answer(p, "Spread"); },
      [&](driver::Probe& p) {
        ASSERT_EQ(Cursor(), at);
        const int64_t lines = viewState.areaHeight / viewState.lineHeight;
        // The division gives the whole lines that fit, so the top line plus that number less 1 is
        // the last one fully in view. It must be 1001, where the match ends, and not 1000, where
        // the cursor is.
        EXPECT_EQ(viewState.topLine + lines - 1, 1001) << "the match's last line at the bottom";
        Nudge(p);
      },
  });
}

}  // namespace

namespace {

// BM_QUERYCHECK answers with a number, 0 for unchecked. It serves the radio buttons and the check
// box alike.
bool Checked(HWND dlg, USHORT id) { return SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, nullptr, nullptr)) != 0; }

// The Find dialog as the user works with it: Find Previous before any
// pattern opens it with Backward chosen; Alt+M ticks Match case, which hex
// bytes disable; "Not found" keeps the dialog with its pattern selected
// for another try, the box over it.
TEST_F(ProgramTest, TheFindDialogFollowsItsChoicesAndStaysForAnotherTry) {
  std::string bytes = CountingBytes(300);
  bytes.replace(0x40, 5, "Hello");
  const std::string file = MakeFile("data.bin", bytes);
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) { p.Char('G', KC_CTRL); },  // Shift+Ctrl+G, Find Previous
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_TRUE(Checked(dlg, ID_FIND_BACKWARD));
        EXPECT_FALSE(Checked(dlg, ID_FIND_FORWARD));
        EXPECT_TRUE(p.Enabled(WinWindowFromID(dlg, ID_FIND_CASE)));
        p.Char('m', KC_ALT);
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_TRUE(Checked(dlg, ID_FIND_CASE)) << "Alt+M ticks Match case";
        p.Char('h', KC_ALT);  // Hex bytes
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_TRUE(Checked(dlg, ID_FIND_HEX));
        EXPECT_FALSE(p.Enabled(WinWindowFromID(dlg, ID_FIND_CASE))) << "no letter case in hex bytes";
        p.Char('t', KC_ALT);  // Text again
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_TRUE(p.Enabled(WinWindowFromID(dlg, ID_FIND_CASE)));
        // The final match at 0x40 lies after the cursor at 16, so the search must not stay
        // backward.
        p.Char('f', KC_ALT);  // Forward
      },
      [](driver::Probe& p) {
        // The Alt keys have been working on the buttons, and Answer types into whatever has the
        // focus, so the field gets it back first.
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(Dialog(p, "Find"), ID_FIND_PATTERN));
        Answer(p, "HELLO");
      },
      [](driver::Probe& p) {
        // The file has "Hello" and the case is kept, so "HELLO" is not found although it would
        // match otherwise.
        const HWND box = MessageBoxWith(p, "Not found: \"HELLO\"");
        ASSERT_NE(box, NULLHANDLE);
        // The window found is a part of the box, so its parent is the box and the parent's owner
        // the window the box belongs to. That owner is known to be the dialog by its pattern
        // field, which the main window would not have.
        const HWND owner = WinQueryWindow(WinQueryWindow(box, QW_PARENT, FALSE), QW_OWNER, FALSE);
        EXPECT_NE(WinWindowFromID(owner, ID_FIND_PATTERN), NULLHANDLE) << "the box over the dialog";
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        ASSERT_NE(dlg, NULLHANDLE) << "the dialog stays for another try";
        const HWND field = WinWindowFromID(dlg, ID_FIND_PATTERN);
        EXPECT_EQ(p.Focus(), field);
        // The answer packs the start and the end of the selection into two shorts; 0 and 5 cover
        // the five letters of "HELLO".
        const ULONG sel = LONGFROMMR(WinSendMsg(field, EM_QUERYSEL, nullptr, nullptr));
        EXPECT_EQ(sel, LONGFROMMP(MPFROM2SHORT(0, 5))) << "the pattern selected";
        EXPECT_EQ(Cursor(), 16u);
        p.Char('m', KC_ALT);  // the case no longer kept
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(Checked(Dialog(p, "Find"), ID_FIND_CASE));
        // The same pattern is searched again without typing, from 16 forward. With the case now
        // ignored it matches the "Hello" at 0x40.
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Find"), NULLHANDLE) << "a match ends the dialog";
        EXPECT_EQ(Cursor(), 0x40u);
        Nudge(p);
      },
  });
}

}  // namespace
