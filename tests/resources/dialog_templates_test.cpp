// The dialog templates: each parses in the RT_DIALOG layout to its exact
// size, and holds its frame and controls in template order with the stored
// style words written out in hex (so a wrong flag in a symbolic style shows).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pm/templates.h"
#include "pm/win.h"
#include "resources/module_resources.h"
#include "tests/resources/resource_bytes.h"

namespace {

// Decodes the dialog resources byte by byte and compares them with tables written out in the
// tests. Read turns the bytes that Find returns into a flat list whose entry 0 is the frame, and
// Check holds that list against the Expected rows position by position, so the order of the rows
// counts. A damaged layout shows up in Read, a changed value in Check. The last About test calls
// Read itself, because it looks at texts that Check passes over.
struct Item {
  unsigned children, cls;
  unsigned long style, flags;
  int x, y, cx, cy;
  unsigned id;
  std::string text;
};

// The frame and the controls of a template; a parse error fails the test.
std::vector<Item> Read(std::span<const BYTE> b) {
  std::vector<Item> items;
  // Find gives an empty span for an unknown id, and reading the four header words would then run
  // off its end. The empty list raises no failure here; the callers' size assertions do that.
  if (b.size() < 8) return items;
  EXPECT_EQ(Word(b, 0), b.size());
  EXPECT_EQ(Word(b, 2), DIALOG_TEMPLATE_VERSION);
  EXPECT_EQ(Word(b, 4), TEMPLATE_CODEPAGE);
  // The count includes the frame, so a dialog with 14 controls stores 15.
  const unsigned count = Word(b, 6);
  size_t at = 8;
  for (unsigned i = 0; i < count; ++i) {
    Item it{};
    // An item takes 22 fixed bytes, then its text and a zero. In the Print dialog the frame starts
    // at 8, its text at 8 + 4 + 18 = 30, and "Print" with its zero puts the next item at 36.
    it.children = Word(b, at);
    it.cls = Word(b, at + 2);
    at += 4;
    // The walk has no branch for a class given by name: the text is read straight after the next
    // 18 bytes.
    EXPECT_NE(it.cls, DLGT_CLASSNAME) << "every class is a system class";
    it.style = Long(b, at);
    it.flags = Long(b, at + 4);
    // Places are signed 16-bit values but Word returns them unsigned. Without the cast the Open
    // File frame's y of -51 would read as 65485.
    it.x = static_cast<SHORT>(Word(b, at + 8));
    it.y = static_cast<SHORT>(Word(b, at + 10));
    it.cx = static_cast<SHORT>(Word(b, at + 12));
    it.cy = static_cast<SHORT>(Word(b, at + 14));
    it.id = Word(b, at + 16);
    at += 18;
    it.text = reinterpret_cast<const char*>(b.data() + at);
    at += it.text.size() + 1;
    items.push_back(it);
  }
  // Ending exactly on the last byte shows that no item was misread and nothing is left over behind
  // the last one.
  EXPECT_EQ(at, b.size());
  if (!items.empty()) {
    // All controls hang directly under the frame; Check adds that none of them has children of its
    // own. The guard keeps an empty list from being indexed.
    EXPECT_EQ(items[0].children, count - 1);
  }
  return items;
}

// The low words of WC_FRAME, WC_STATIC, WC_BUTTON, WC_ENTRYFIELD, WC_LISTBOX.
constexpr unsigned F = 1, S = 5, B = 3, E = 6, L = 7;
// Stands in the id column of rows that store DLGT_NOID, and is compared like any other id.
constexpr unsigned N = DLGT_NOID;

// Class, text (nullptr: the implementer's own line), id, place, size, style.
struct Expected {
  unsigned cls;
  const char* text;
  // Not compared in row 0, the frame, where the tables write 0.
  unsigned id;
  int x, y, cx, cy;
  unsigned long style;
};

void Check(USHORT dialogId, unsigned long frameFlags, const std::vector<Expected>& expected) {
  SCOPED_TRACE(testing::Message() << "dialog " << dialogId);
  const auto items = Read(Find(RT_DIALOG, dialogId));
  // Must stop Check on a mismatch, since the loop indexes both lists with the same i. A dialog
  // that was not found ends here with 0 items.
  ASSERT_EQ(items.size(), expected.size());
  EXPECT_EQ(items[0].flags, frameFlags);
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    const Item& it = items[i];
    const Expected& e = expected[i];
    EXPECT_EQ(it.cls, e.cls);
    // A null text skips only the text; place, size, style and id of that row are still checked.
    if (e.text != nullptr) {
      EXPECT_EQ(it.text, e.text);
    }
    EXPECT_EQ(it.x, e.x);
    EXPECT_EQ(it.y, e.y);
    EXPECT_EQ(it.cx, e.cx);
    EXPECT_EQ(it.cy, e.cy);
    // The failure message repeats the stored style in hex, to be read against the table.
    EXPECT_EQ(it.style, e.style) << std::hex << it.style;
    // The frame's children are checked in Read and its flags above, so these three apply to
    // controls only.
    if (i > 0) {
      EXPECT_EQ(it.id, e.id);
      EXPECT_EQ(it.children, 0u);
      EXPECT_EQ(it.flags, 0u);
    }
  }
}

TEST(DialogTemplates, OpenFile) {
  Check(90, FCF_TITLEBAR,
        {{F, "Open File", 0, 9, -51, 223, 157, 0x14000191},
         {S, "Current Volume", N, 4, 134, 84, 10, 0x80010801},
         {S, "", 100, 90, 134, 86, 10, 0x80010801},
         {S, "Current directory", N, 4, 122, 84, 10, 0x80010801},
         {S, "", 105, 90, 122, 86, 10, 0x80010801},
         {S, "Filename", N, 4, 110, 84, 10, 0x80010801},
         {E, "", 104, 55, 110, 150, 10, 0x8002000C},
         {S, "Drives", N, 9, 96, 28, 10, 0x80010901},
         {L, "", 101, 8, 30, 34, 64, 0x80020000},
         {S, "Directories", N, 52, 97, 60, 10, 0x80010901},
         {L, "", 103, 49, 30, 71, 64, 0x80020000},
         {S, "Files", N, 130, 96, 60, 10, 0x80010901},
         {L, "", 102, 126, 30, 87, 64, 0x80020000},
         {B, "Open", 1, 48, 8, 59, 14, 0x80030400},
         {B, "Esc=Cancel", 2, 116, 8, 56, 14, 0x80030000}});
}

TEST(DialogTemplates, Preferences) {
  // Rows follow the template, not the ids or the places: the static with id 67 comes after both
  // buttons.
  Check(52, FCF_TITLEBAR,
        {{F, "Preferred Colors", 0, -17, -7, 259, 119, 0x94000190},
         {S, "Colors", N, 8, 31, 148, 80, 0x80010002},
         {S, "------------", 65, 92, 87, 59, 8, 0x80010001},
         {S, "------------", 68, 92, 55, 59, 8, 0x80010001},
         {S, "------------", 66, 92, 39, 59, 8, 0x80010001},
         {L, "", 60, 166, 32, 82, 79, 0x80000000},
         {B, "Enter", 58, 69, 5, 57, 14, 0x80020400},
         {B, "Esc = Cancel", 59, 139, 5, 60, 14, 0x80020000},
         {S, "------------", 67, 92, 71, 59, 8, 0x80010001},
         {B, "Background", 54, 12, 85, 68, 12, 0x80020004},
         {B, "Printable", 56, 12, 69, 57, 12, 0x80020004},
         {B, "Non-printable", 57, 12, 53, 73, 12, 0x80020004},
         {B, "Addresses", 55, 12, 37, 61, 12, 0x80020004}});
}

TEST(DialogTemplates, Print) {
  Check(53, FCF_TITLEBAR,
        {{F, "Print", 0, -61, 12, 240, 95, 0x94000090},
         {S, "Printer", 259, 8, 22, 228, 65, 0x80010002},
         {S, "Printer:", 260, 14, 66, 33, 8, 0x80010001},
         {E, "", 80, 52, 66, 69, 8, 0x80020008},
         {L, "", 81, 130, 27, 100, 51, 0x80000000},
         {B, "OK", 82, 56, 6, 58, 12, 0x80020400},
         {B, "Esc=Cancel", 59, 129, 6, 58, 12, 0x80020000}});
}

TEST(DialogTemplates, About) {
  // Shared by the nine static lines; the frame and the OK button have their own styles.
  const unsigned long line = 0x80010101;
  Check(50, FCF_TITLEBAR,
        {{F, "Vexlor", 0, 51, -25, 216, 148, 0x94000190},
         {S, "Vexlor is ready for your command...", N, 7, 23, 202, 9, line},
         {B, "OK", 1, 89, 4, 32, 15, 0x80030400},
         {S, nullptr, N, 4, 121, 209, 8, line},
         {S, "Version 1.0", N, 5, 133, 207, 8, line},
         {S, nullptr, N, 8, 42, 201, 8, line},
         {S, nullptr, N, 5, 59, 205, 8, line},
         {S, nullptr, N, 7, 89, 204, 8, line},
         {S, nullptr, N, 6, 79, 205, 8, line},
         {S, nullptr, 260, 6, 69, 204, 8, line},
         {S, nullptr, N, 5, 109, 209, 8, line}});
}

// The identification lines are the project's own: a text each, none of
// them a telephone number.
TEST(DialogTemplates, AboutLinesAreOurs) {
  const auto items = Read(Find(RT_DIALOG, 50));
  // Has to hold before the loop, which indexes up to item 10.
  ASSERT_EQ(items.size(), 11u);
  std::set<std::string> seen;
  // These are the rows with a null text in the About table above. If rows are added or moved
  // there, this list must follow.
  for (size_t i : {3u, 5u, 6u, 7u, 8u, 9u, 10u}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(items[i].text.empty());
    // The second member of insert's result is false when the set already holds the text.
    EXPECT_TRUE(seen.insert(items[i].text).second) << "repeated line";
    int digits = 0;
    for (char c : items[i].text) digits += c >= '0' && c <= '9';
    // Digits are counted over the whole line, adjacent or not: four in total pass, a fifth fails.
    EXPECT_LE(digits, 4) << items[i].text;
  }
}

TEST(DialogTemplates, ColorChoiceThatNothingShows) {
  // Common to the sixteen colour buttons, ids 80 to 95; OK and Cancel differ.
  const unsigned long radio = 0x80020003;
  // Unlike the other dialogs, this frame is expected with no frame flags and an empty text.
  Check(51, 0,
        {{F, "", 0, 51, 24, 69, 293, 0x94000190},
         {S, "Color", N, 3, 30, 62, 258, 0x80010002},
         {B, "White", 80, 7, 260, 42, 14, radio},
         {B, "Black", 81, 7, 245, 38, 14, radio},
         {B, "Blue", 82, 7, 230, 28, 12, radio},
         {B, "Dark blue", 83, 7, 215, 46, 12, radio},
         {B, "Red", 84, 7, 200, 28, 12, radio},
         {B, "Dark red", 85, 7, 185, 47, 13, radio},
         {B, "Pink", 86, 7, 170, 28, 13, radio},
         {B, "Dark pink", 87, 7, 155, 51, 15, radio},
         {B, "Green", 88, 7, 140, 40, 14, radio},
         {B, "Dark green", 89, 7, 125, 53, 14, radio},
         {B, "Cyan", 90, 7, 110, 28, 12, radio},
         {B, "Dark cyan", 91, 7, 95, 53, 13, radio},
         {B, "Light gray", 92, 7, 80, 53, 14, radio},
         {B, "Dark gray", 93, 7, 65, 48, 13, radio},
         {B, "Yellow", 94, 7, 50, 53, 13, radio},
         {B, "Brown", 95, 7, 35, 47, 13, radio},
         {B, "OK", 1, 3, 6, 24, 16, 0x80020000},
         {B, "Cancel", 2, 38, 5, 26, 16, 0x80020000}});
}

}  // namespace
