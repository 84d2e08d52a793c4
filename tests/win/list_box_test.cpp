// The list box: insertion in order, selection and queries, item handles,
// and the notifications that keys, clicks, double clicks and scrolling
// give, as expected sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/win/controls/list_items.h"
#include "pm/gpi.h"
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

// The list's window id, by which the owner's WM_CONTROL messages are matched to the list.
constexpr USHORT kListId = 101;
constexpr LONG kRowsShown = 5;

// Each test gets an empty list of five rows with an owner that logs its notifications. Most tests
// send list messages through Send, play host input through session_, and then compare selection,
// top index and the codes the owner received.
class ListBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner_ = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 300, 300, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
    // The row height is read from the font of a presentation space before the list is made,
    // because the list's height is worked out from it.
    const HPS hps = WinGetPS(owner_);
    FONTMETRICS m{};
    GpiQueryFontMetrics(hps, sizeof m, &m);
    WinReleasePS(hps);
    rowHeight_ = m.lMaxBaselineExt;
    ASSERT_GT(rowHeight_, 0);
    // The height is five whole rows and a border of one pixel above and below: rows of 16 give 82.
    // The tests count on exactly five rows, so a changed height would shift their expected top
    // indexes.
    list_ = WinCreateWindow(owner_, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 150,
                            static_cast<SHORT>(kRowsShown * rowHeight_ + 2), owner_, HWND_TOP, kListId, nullptr,
                            nullptr);
    ASSERT_NE(list_, NULLHANDLE);
    Pump();
    // Creating the windows also leaves messages in the log. Tests that do not clear it themselves
    // depend on it being empty here.
    received_.clear();
  }

  // The reply is the low half of the result read as a signed number, so that negative answers such
  // as LIT_NONE and LIT_ERROR compare as they are written.
  SHORT Send(USHORT msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr) {
    return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list_, msg, mp1, mp2)));
  }
  // The position goes through USHORT because special places such as LIT_END are negative; the bits
  // survive the trip and the list reads them back as a SHORT.
  SHORT Insert(SHORT where, const char* text) { return Send(LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(where)), MPFROMP(text)); }
  void Fill(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) Insert(LIT_END, t.c_str());
  }
  SHORT Selection() { return Send(LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST))); }
  SHORT Top() { return Send(LM_QUERYTOPINDEX); }
  // The buffer is filled with 'x', so a terminator found in it was written by the list. It has at
  // least one byte even when max is 0. The count returned is checked against the text's length on
  // each call, for a missing item too, where both are 0.
  std::string Text(SHORT index, SHORT max = 256) {
    std::vector<char> buffer(static_cast<size_t>(std::max<SHORT>(max, 1)), 'x');
    const SHORT n = Send(LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), static_cast<USHORT>(max)),
                         MPFROMP(buffer.data()));
    EXPECT_EQ(static_cast<size_t>(n), std::string(buffer.data()).size());
    return buffer.data();
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    // The count is read as a signed SHORT, so this helper only suits lists of up to 32767 items.
    const SHORT count = Send(LM_QUERYITEMCOUNT);
    for (SHORT i = 0; i < count; ++i) out.push_back(Text(i));
    return out;
  }
  // The notification codes the owner got from the list, in order.
  std::vector<USHORT> Codes() const { return NotifyCodes(list_, kListId); }
  // y of the middle of the n-th row in view.
  LONG RowY(LONG n) const { return kRowsShown * rowHeight_ + 1 - n * rowHeight_ - rowHeight_ / 2; }

  // The owner is a window of its own on the desktop and also the list's parent.
  HWND owner_ = NULLHANDLE;
  HWND list_ = NULLHANDLE;
  LONG rowHeight_ = 0;
};

TEST_F(ListBoxTest, InsertsAtEndAtIndexAndInOrder) {
  struct Step {
    SHORT where;
    const char* text;
    SHORT index;
  };
  // The steps build on each other. After the fifth the list is "..", "Apple", "apple", "banana",
  // "pear", so LIT_END gives 5. "second" then goes in at 1 out of order, which leaves seven items,
  // so the insertion at 400 lands at 7.
  const Step steps[] = {
      {LIT_SORTASCENDING, "pear", 0}, {LIT_SORTASCENDING, "Apple", 0}, {LIT_SORTASCENDING, "banana", 1},
      {LIT_SORTASCENDING, "apple", 1},  // with its capital twin, after it
      {LIT_SORTASCENDING, "..", 0},     {LIT_END, "zz-last", 5},         {1, "second", 1},
      {400, "beyond", 7},  // past the end: at the end
      {LIT_SORTASCENDING, "", 0},
  };
  for (const Step& s : steps) EXPECT_EQ(Insert(s.where, s.text), s.index) << s.text;
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "..", "second", "Apple", "apple", "banana", "pear", "zz-last",
                                               "beyond"}));
  // -4 is neither an index nor one of the special places, so nothing is inserted and the count
  // stays at nine.
  EXPECT_EQ(Insert(-4, "bad"), LIT_ERROR);
  EXPECT_EQ(Send(LM_QUERYITEMCOUNT), 9);
}

TEST_F(ListBoxTest, SortsDescending) {
  // The list grows as b, then d b, then d b a, then d c b a, so items go in at the front, at the
  // back and in the middle.
  for (const char* t : {"b", "d", "a", "c"}) Insert(LIT_SORTDESCENDING, t);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST_F(ListBoxTest, QueriesTextsByBufferLength) {
  Fill({"directory", ""});
  // The length given includes the terminator: 4 leaves room for "dir", and 1 for the terminator
  // alone.
  EXPECT_EQ(Text(0, 4), "dir");
  EXPECT_EQ(Text(0, 1), "");
  EXPECT_EQ(Text(1), "");
  EXPECT_EQ(Text(7), "");  // no such item
  EXPECT_EQ(Send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(0)), 9);
  EXPECT_EQ(Send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(1)), 0);
  // With two items, index 2 is the first one missing. The length query answers LIT_ERROR there, so
  // that a missing item can be told from an empty text, which gives 0.
  EXPECT_EQ(Send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(2)), LIT_ERROR);
  EXPECT_EQ(Send(LM_QUERYITEMTEXT, MPFROM2SHORT(0, 10), nullptr), 0);  // no buffer: nothing written
  EXPECT_TRUE(Send(LM_SETITEMTEXT, MPFROMSHORT(1), MPFROMP("renamed")));
  EXPECT_FALSE(Send(LM_SETITEMTEXT, MPFROMSHORT(2), MPFROMP("none")));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"directory", "renamed"}));
  // Bytes that are not UTF-8 come back as they went in, and are drawn.
  Insert(LIT_END, "caf\xE9 \xFF\xFE");
  Pump();
  EXPECT_EQ(Text(2), "caf\xE9 \xFF\xFE");
  bool ink = false;
  // With rows of 16 pixels RowY(2) is 81 - 32 - 8 = 41, the middle of the third row. One pixel
  // that is not white anywhere along the line is enough, so the test does not depend on the shapes
  // of the letters.
  for (LONG x = 2; x < 60; ++x) ink |= session_->PixelAt(list_, x, RowY(2)) != 0xFFFFFFu;
  EXPECT_TRUE(ink);
}

TEST_F(ListBoxTest, SelectItemReportsEveryChange) {
  Fill({"a", "b", "c"});
  struct Step {
    SHORT index;
    BOOL select;
    BOOL result;
    SHORT selection;
    std::vector<USHORT> codes;
  };
  // Each step starts from the selection the one before it left. Codes are expected only where the
  // selection really changes, and index 5 of three items is refused without touching it.
  const Step steps[] = {
      {0, TRUE, TRUE, 0, {LN_SELECT}},
      {0, TRUE, TRUE, 0, {}},  // already selected: no change
      {2, TRUE, TRUE, 2, {LN_SELECT}},
      {1, FALSE, TRUE, 2, {}},  // deselecting what is not selected
      {LIT_NONE, TRUE, TRUE, LIT_NONE, {LN_SELECT}},
      {LIT_NONE, TRUE, TRUE, LIT_NONE, {}},
      {5, TRUE, FALSE, LIT_NONE, {}},
      {1, TRUE, TRUE, 1, {LN_SELECT}},
      {1, FALSE, TRUE, LIT_NONE, {LN_SELECT}},
  };
  for (const Step& s : steps) {
    received_.clear();
    EXPECT_EQ(Send(LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(s.index)), MPFROMSHORT(s.select)), s.result);
    EXPECT_EQ(Selection(), s.selection) << "after " << s.index;
    // The single selection answers whatever the starting index.
    EXPECT_EQ(Send(LM_QUERYSELECTION, MPFROMSHORT(0)), s.selection);
    EXPECT_EQ(Codes(), s.codes) << "after " << s.index;
  }
}

TEST_F(ListBoxTest, OwnerSeesTheNewSelectionInItsReport) {
  Fill({"a", "b", "c"});
  // -9 is neither an index nor LIT_NONE, so it would show that the report never came.
  SHORT seen = -9;
  // The hook asks the list for its selection from inside the report, so the list has to store the
  // new selection before it tells its owner. Nothing is pumped before the check, so the report
  // also has to arrive within the LM_SELECTITEM call.
  hook_ = [&](HWND, USHORT msg, MPARAM mp1, MPARAM) -> MRESULT {
    if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == LN_SELECT) seen = Selection();
    return nullptr;
  };
  Send(LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
  EXPECT_EQ(seen, 2);
}

TEST_F(ListBoxTest, SelectionAndHandlesFollowTheirItems) {
  Fill({"b", "d"});
  Send(LM_SETITEMHANDLE, MPFROMSHORT(0), MPFROMLONG(0xB0B0B0B0));
  Send(LM_SETITEMHANDLE, MPFROMSHORT(1), MPFROMLONG(0xD0D0D0D0));
  Send(LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  // "a" moves "d" from 1 to 2 and "c" moves it on to 3. The selection and both handles have to
  // move with their items, not stay at their indexes.
  Insert(LIT_SORTASCENDING, "a");
  Insert(LIT_SORTASCENDING, "c");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Selection(), 3);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMHANDLE, MPFROMSHORT(1), nullptr)), 0xB0B0B0B0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMHANDLE, MPFROMSHORT(3), nullptr)), 0xD0D0D0D0u);
  // A new item starts with handle 0, which is also the answer for an index that does not exist.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMHANDLE, MPFROMSHORT(0), nullptr)), 0u);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMHANDLE, MPFROMSHORT(9), nullptr)), 0u);
  EXPECT_FALSE(Send(LM_SETITEMHANDLE, MPFROMSHORT(9), MPFROMLONG(1)));

  // Deleting "a" in front of the selected item shifts the selection from 3 to 2.
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(0)), 3);  // the count left
  EXPECT_EQ(Selection(), 2);
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(2)), 2);  // the selected one
  EXPECT_EQ(Selection(), LIT_NONE);
  // Index 7 does not exist: nothing is deleted, and the reply is the unchanged count.
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(7)), 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMHANDLE, MPFROMSHORT(0), nullptr)), 0xB0B0B0B0u);

  Send(LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
  // The owner gets no LN_SELECT when LM_DELETEALL takes the selection away, so it has to know of
  // the loss from its own call.
  received_.clear();
  EXPECT_TRUE(Send(LM_DELETEALL));
  EXPECT_EQ(Send(LM_QUERYITEMCOUNT), 0);
  EXPECT_EQ(Selection(), LIT_NONE);
  EXPECT_EQ(Top(), LIT_NONE);
  EXPECT_EQ(Codes(), std::vector<USHORT>{});
}

TEST_F(ListBoxTest, KeysMoveTheSelection) {
  Fill({"alpha", "beta", "Bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india"});
  WinSetFocus(HWND_DESKTOP, list_);
  Pump();
  struct Step {
    USHORT vk;
    char ch;
    SHORT selection;
    SHORT top;
    std::vector<USHORT> codes;
  };
  // Each row goes on from the one before, with five of the ten items in view. VK_END puts item 9
  // in the last row, so the top is 10 - 5 = 5. A page moves by four, from 0 to 4 and on to 8,
  // which brings the top to 8 - 4 = 4. Case does not matter for initials: 'B' goes on from "beta"
  // to "Bravo", and the next 'b' wraps back to "beta". LN_SCROLL comes before LN_SELECT.
  const Step steps[] = {
      {VK_DOWN, 0, 0, 0, {LN_SELECT}},  // nothing selected: the first item in view
      {VK_UP, 0, 0, 0, {}},             // at the first item already
      {VK_END, 0, 9, 5, {LN_SCROLL, LN_SELECT}},
      {VK_DOWN, 0, 9, 5, {}},
      {VK_HOME, 0, 0, 0, {LN_SCROLL, LN_SELECT}},
      {VK_PAGEDOWN, 0, 4, 0, {LN_SELECT}},  // a page is the rows in view less one
      {VK_PAGEDOWN, 0, 8, 4, {LN_SCROLL, LN_SELECT}},
      {VK_PAGEUP, 0, 4, 4, {LN_SELECT}},
      {VK_UP, 0, 3, 3, {LN_SCROLL, LN_SELECT}},
      {0, 'b', 1, 1, {LN_SCROLL, LN_SELECT}},  // the next item with that initial
      {0, 'B', 2, 1, {LN_SELECT}},
      {0, 'b', 1, 1, {LN_SELECT}},  // round again
      {0, 'z', 1, 1, {}},
      {VK_ENTER, 0, 1, 1, {LN_ENTER}},
  };
  for (const Step& s : steps) {
    received_.clear();
    // A virtual key of 0 marks a row that types its character instead.
    if (s.vk)
      session_->Key(s.vk);
    else
      session_->Char(s.ch);
    Pump();
    EXPECT_EQ(Selection(), s.selection) << "vk " << s.vk << " char " << s.ch;
    EXPECT_EQ(Top(), s.top) << "vk " << s.vk << " char " << s.ch;
    EXPECT_EQ(Codes(), s.codes) << "vk " << s.vk << " char " << s.ch;
  }
}

TEST_F(ListBoxTest, KeysOnAnEmptyListDoNothing) {
  WinSetFocus(HWND_DESKTOP, list_);
  Pump();
  received_.clear();
  // There is no item to select or count back from, so the keys must neither invent a selection nor
  // send a code.
  for (USHORT vk : {VK_DOWN, VK_UP, VK_END, VK_HOME, VK_PAGEDOWN}) session_->Key(vk);
  session_->Char('a');
  Pump();
  EXPECT_EQ(Selection(), LIT_NONE);
  EXPECT_EQ(Codes(), std::vector<USHORT>{});
}

TEST_F(ListBoxTest, MouseClicksAndDoubleClicks) {
  Fill({"a", "b", "c"});
  struct Step {
    bool dbl;
    LONG row;  // in view
    SHORT selection;
    std::vector<USHORT> codes;
  };
  // The first click also brings the focus, reported before the selection. A double click on a new
  // row selects it and then sends LN_ENTER; on the selected row only LN_ENTER is left. Row 4 is
  // inside the list but below its three items, so not even a double click there does anything.
  const Step steps[] = {
      {false, 1, 1, {LN_SETFOCUS, LN_SELECT}},
      {false, 1, 1, {}},
      {true, 2, 2, {LN_SELECT, LN_ENTER}},
      {true, 2, 2, {LN_ENTER}},
      {false, 4, 2, {}},  // below the last item
      {true, 4, 2, {}},
  };
  for (const Step& s : steps) {
    received_.clear();
    if (s.dbl)
      session_->DoubleClick(list_, 40, RowY(s.row));
    else
      session_->Click(list_, 40, RowY(s.row));
    Pump();
    EXPECT_EQ(Selection(), s.selection) << "row " << s.row;
    EXPECT_EQ(Codes(), s.codes) << "row " << s.row;
  }
  EXPECT_EQ(session_->Focus(), list_);
  received_.clear();
  WinSetFocus(HWND_DESKTOP, owner_);
  // Nothing is pumped after the focus moves, so LN_KILLFOCUS has to be sent from within
  // WinSetFocus.
  EXPECT_EQ(Codes(), std::vector<USHORT>{LN_KILLFOCUS});
}

TEST_F(ListBoxTest, DraggingMovesTheSelectionAndScrollsPastTheEdge) {
  Fill({"0", "1", "2", "3", "4", "5", "6", "7"});
  // The press selects item 0 and the move to row 3 selects item 3. Each move below the list then
  // scrolls by one line and selects the new bottom item: top 1 with item 5, then top 2 with item
  // 6. That gives the codes below in their order; the release adds none.
  session_->MouseDown(list_, 40, RowY(0));
  session_->MouseMove(list_, 40, RowY(3));
  session_->MouseMove(list_, 40, -5);  // below the list
  session_->MouseMove(list_, 40, -5);
  session_->MouseUp(list_, 40, -5);
  Pump();
  EXPECT_EQ(Selection(), 6);
  EXPECT_EQ(Top(), 2);
  EXPECT_EQ(Codes(), (std::vector<USHORT>{LN_SETFOCUS, LN_SELECT, LN_SELECT, LN_SCROLL, LN_SELECT, LN_SCROLL,
                                          LN_SELECT}));
  // The list must let go of the mouse on release, or later input anywhere would still go to it.
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), NULLHANDLE);
}

TEST_F(ListBoxTest, ScrollsByItsBarAndByLineSteps) {
  for (int i = 0; i < 20; ++i) Insert(LIT_END, std::to_string(i).c_str());
  const HWND bar = WinWindowFromID(list_, FID_VERTSCROLL);
  ASSERT_NE(bar, NULLHANDLE);
  EXPECT_TRUE(WinIsWindowEnabled(bar));
  // The high half of the reply is the end of the range. It is the largest top index, 15 for 20
  // items in five rows, not the last item.
  EXPECT_EQ(SHORT2FROMMR(WinSendMsg(bar, SBM_QUERYRANGE, nullptr, nullptr)), 20 - kRowsShown);

  const RECTL barRect = session_->Rect(bar);
  session_->Click(bar, (barRect.xRight - barRect.xLeft) / 2, 2);  // the down arrow
  Pump();
  EXPECT_EQ(Top(), 1);
  // The bar's slider has to be kept level with the top index, or the next drag would start from
  // the wrong place.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, nullptr, nullptr)), 1);
  EXPECT_EQ(Codes(), std::vector<USHORT>{LN_SCROLL});

  // A wheel notch arrives as three line steps.
  received_.clear();
  // The messages are sent to the list itself, in the form its own bar uses: the bar's id in mp1
  // and the command in the high half of mp2. From top 1 they lead to 4, with one LN_SCROLL for
  // each.
  for (int i = 0; i < 3; ++i) WinSendMsg(list_, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(0, SB_LINEDOWN));
  EXPECT_EQ(Top(), 4);
  EXPECT_EQ(Codes(), (std::vector<USHORT>{LN_SCROLL, LN_SCROLL, LN_SCROLL}));

  // Item 19 exists, so the call succeeds, but the top stops at 15. Index 20 names no item and is
  // refused.
  EXPECT_TRUE(Send(LM_SETTOPINDEX, MPFROMSHORT(19)));
  EXPECT_EQ(Top(), 20 - kRowsShown);  // no further than the last page
  EXPECT_FALSE(Send(LM_SETTOPINDEX, MPFROMSHORT(20)));

  // Selecting an item out of view brings it in.
  Send(LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
  // The top was 15, so item 2 lay above the view. The list scrolls only as far as needed, which
  // makes it the first row.
  EXPECT_EQ(Top(), 2);

  // With everything in view the bar is disabled.
  Send(LM_DELETEALL);
  Fill({"x", "y"});
  EXPECT_FALSE(WinIsWindowEnabled(bar));
  EXPECT_EQ(Top(), 0);
}

TEST_F(ListBoxTest, WheelScrollsThreeLinesANotch) {
  for (int i = 0; i < 20; ++i) Insert(LIT_END, std::to_string(i).c_str());
  Pump();
  struct Step {
    int notchesUp;
    SHORT top;
    std::vector<USHORT> codes;
  };
  // The tops follow on from each other: 0, 3, 9, 15, 12. Five notches ask for 15 lines, but only
  // six are left before the last page, and steps that move nothing send no code.
  const Step steps[] = {
      {-1, 3, {LN_SCROLL, LN_SCROLL, LN_SCROLL}},
      {-2, 9, std::vector<USHORT>(6, LN_SCROLL)},
      {-5, 15, std::vector<USHORT>(6, LN_SCROLL)},  // no further than the last page
      {1, 12, {LN_SCROLL, LN_SCROLL, LN_SCROLL}},
  };
  for (const Step& s : steps) {
    received_.clear();
    session_->Wheel(list_, 40, RowY(1), s.notchesUp);
    Pump();
    EXPECT_EQ(Top(), s.top) << s.notchesUp;
    EXPECT_EQ(Codes(), s.codes) << s.notchesUp;
  }
  EXPECT_EQ(Selection(), LIT_NONE);  // the wheel scrolls, it does not select
  // A list that shows every item has nothing to scroll.
  Send(LM_DELETEALL);
  Fill({"x", "y"});
  Pump();
  received_.clear();
  session_->Wheel(list_, 40, RowY(1), -1);
  Pump();
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(Codes(), std::vector<USHORT>{});
}

TEST_F(ListBoxTest, PaintsTheSelectedRowHighlighted) {
  Fill({"a", "b"});
  Send(LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  Pump();
  // x = 100 lies to the right of the one-letter text, so the pixel shows the row's background and
  // not a part of a letter.
  const display::Pixel highlight = session_->PixelAt(list_, 100, RowY(1));
  const display::Pixel plain = session_->PixelAt(list_, 100, RowY(0));
  const display::Pixel empty = session_->PixelAt(list_, 100, RowY(3));
  EXPECT_EQ(plain, 0xFFFFFFu);
  EXPECT_EQ(empty, 0xFFFFFFu);
  EXPECT_NE(highlight, plain);
  Send(LM_SELECTITEM, MPFROMSHORT(LIT_NONE), MPFROMSHORT(TRUE));
  Pump();
  // Taking the selection away has to repaint the old row; otherwise its highlight would stay
  // behind.
  EXPECT_EQ(session_->PixelAt(list_, 100, RowY(1)), 0xFFFFFFu);
}

TEST_F(ListBoxTest, DisabledListTakesNoInput) {
  Fill({"a", "b"});
  WinEnableWindow(list_, FALSE);
  Pump();
  received_.clear();
  session_->Click(list_, 40, RowY(0));
  Pump();
  EXPECT_EQ(Selection(), LIT_NONE);
  // The missing codes include LN_SETFOCUS: a click on a disabled list does not even bring it the
  // focus.
  EXPECT_EQ(Codes(), std::vector<USHORT>{});
}

TEST_F(ListBoxTest, TwentyThousandSortedItems) {
  constexpr int kCount = 20000;
  // A fixed scramble of the names, as a directory search returns them.
  std::vector<std::string> names;
  // 7919 and 20000 share no factor, so the product runs through each number below 20000 exactly
  // once. The names are therefore all different, and the largest product, about 158 million, fits
  // an int.
  for (int i = 0; i < kCount; ++i) names.push_back("file" + std::to_string((i * 7919) % kCount) + ".dat");
  for (const std::string& n : names) ASSERT_GE(Insert(LIT_SORTASCENDING, n.c_str()), 0);
  EXPECT_EQ(Send(LM_QUERYITEMCOUNT), kCount);
  std::vector<std::string> expected = names;
  // The expected order uses the list's own comparison, because sorting by plain bytes could differ
  // from what the list does with case.
  std::sort(expected.begin(), expected.end(), controls::ItemTextBefore);
  EXPECT_EQ(Texts(), expected);
  Send(LM_SELECTITEM, MPFROMSHORT(kCount - 1), MPFROMSHORT(TRUE));
  // Selecting the last item has to bring it into the bottom row, which puts the top at 20000 - 5 =
  // 19995.
  EXPECT_EQ(Top(), kCount - kRowsShown);
}

// The store's work grows as n log n for comparisons and linearly for moved
// items, whatever the order the items come in (a plain array would move
// n * n / 2 items for a list filled back to front).
TEST(ListItemsWork, SortedInsertionIsNotQuadratic) {
  constexpr size_t kCount = 20000;
  // 2 to the 14th is 16384 and to the 15th 32768, so this is 15 for 20000 items.
  const size_t logCount = static_cast<size_t>(std::ceil(std::log2(kCount)));
  struct Order {
    const char* name;
    // A function that gives the number to insert at step i. Each of the three yields every number
    // below kCount once, so the finished lists are the same and only the order of arrival differs.
    size_t (*key)(size_t);
  };
  const Order orders[] = {
      {"ascending", [](size_t i) { return i; }},
      {"descending", [](size_t i) { return kCount - 1 - i; }},
      {"scrambled", [](size_t i) { return (i * 7919) % kCount; }},
  };
  for (const Order& order : orders) {
    controls::ListItems items;
    for (size_t i = 0; i < kCount; ++i) {
      char name[16];
      // The leading zeros make text order agree with number order: "00000009" comes before
      // "00000010", where "9" would come after "10". Eight digits and the terminator fit well
      // within the 16 bytes.
      std::snprintf(name, sizeof name, "%08zu", order.key(i));
      items.InsertSorted({name, 0}, false);
    }
    ASSERT_EQ(items.Size(), kCount);
    // The comparison is strict, so an item stored twice fails as well as one out of place.
    for (size_t i = 0; i + 1 < kCount; ++i) ASSERT_LT(items.At(i).text, items.At(i + 1).text) << order.name;
    // The bounds count work, not time, so they hold on a slow machine too: at most 20000 * 17 =
    // 340000 comparisons, and for moves a fixed number per insertion that depends on the chunk
    // size and not on the length of the list.
    EXPECT_LE(items.WorkDone().comparisons, kCount * (logCount + 2)) << order.name;
    EXPECT_LE(items.WorkDone().moves, kCount * (2 * controls::ListItems::kChunk + 1)) << order.name;
  }
}

TEST_F(ListBoxTest, RefusesItemsPastTheLastIndex) {
  // Each insertion must also return an index that is not negative, so the limit has to keep
  // indexes apart from the negative error codes.
  for (size_t i = 0; i < controls::ListItems::kMaxItems; ++i) ASSERT_GE(Insert(LIT_END, "x"), 0);
  EXPECT_EQ(Insert(LIT_END, "one too many"), LIT_MEMERROR);
  // The sorted insertion is tried as well as the one at the end, so that both meet the same limit.
  EXPECT_EQ(Insert(LIT_SORTASCENDING, "one too many"), LIT_MEMERROR);
  // The count is one more than the last index and may not fit a positive SHORT, so it is compared
  // as an unsigned number.
  EXPECT_EQ(static_cast<USHORT>(Send(LM_QUERYITEMCOUNT)), controls::ListItems::kMaxItems);
}

// The pixels of the list's first row.
std::vector<display::Pixel> FirstRow(const driver::Session& session, HWND list, LONG rowHeight) {
  const display::Surface pixels = session.Pixels(list);
  std::vector<display::Pixel> row;
  for (int y = 1; y < 1 + rowHeight; ++y)
    for (int x = 0; x < pixels.Width(); ++x) row.push_back(pixels.At(x, y));
  return row;
}

TEST_F(ListBoxTest, ControlCharactersShowAsQuestionMarksOnTheItemsLine) {
  // The item keeps its text; on the screen it stays one line, as a name
  // with "?" in place of each control character would look.
  struct Case {
    std::string text;
    std::string shown;
  };
  // Each control character becomes one "?" of its own, so the pair \r\n gives two, and 0x7F counts
  // as a control character as well.
  const Case cases[] = {{"line\nbreak.bin", "line?break.bin"},
                        {"cr\rlf\r\n", "cr?lf??"},
                        {"tab\tdel\x7F", "tab?del?"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Send(LM_DELETEALL);
    Insert(LIT_END, c.text.c_str());
    Pump();
    EXPECT_EQ(Text(0), c.text);
    const auto drawn = FirstRow(*session_, list_, rowHeight_);
    Send(LM_DELETEALL);
    Insert(LIT_END, c.shown.c_str());
    Pump();
    EXPECT_EQ(drawn, FirstRow(*session_, list_, rowHeight_));
  }
}

}  // namespace
}  // namespace ctltest
