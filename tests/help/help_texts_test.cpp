// The help texts as the program carries them: every id read through
// DosGetResource and DosSizeSeg with its exact size, the wording of every
// paragraph once the soft breaks are joined, and the index with its names.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "help/help_index.h"
#include "help/help_name_table.h"
#include "pm/dos.h"
#include "resources/help_texts.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"

namespace {

// Each text's paragraphs, soft breaks joined.
const std::map<USHORT, std::vector<std::string>> kParagraphs = {
    {6, {
        "Keyboard Help",
        "Alpha and numeric characters are used only to enter a filename in the Open... dialog.",
        "\"Fast path\" function keys can be used:",
        "     F1       - Default help",
        "     F3       - Exit",
        "Menu \"fast paths\" also are available:",
        "     Ctrl+O   - Open file",
        "     Ctrl+P   - Print ",
        "     Ctrl+C   - Set Preferences ",
        "System keys:",
        "     Alt+F4   - Close",
        "     Alt+F5   - Restore",
        "     Alt+F7   - Move",
        "     Alt+F8   - Size",
        "     Alt+F9   - Minimize",
        "     Alt+F10  - Maximize",
        "     Ctrl+Esc - Task Manager",
        "     Alt+Esc  - Switch to next application",
        "Cursor & Scrolling Keys:",
        "Home\t - Moves the cursor to the first character of the file",
        "End\t - Moves the cursor to the last character of the file.",
        "Page Up  - Scrolls the document up one page.",
        "Page Down- Scrolls the document down one page.",
        "Up Arrow   - Moves the cursor up one line.",
        "Down Arrow - Moves the cursor down one line.",
        "Left Arrow - Moves the cursor left one location.",
        "Right Arrow- Moves the cursor right one location.",
    }},
    {8, {
        "Scrolling",
        "You can scroll a document with the scrolling and cursor keys or by using the scroll bars in the document window.",
        "Scroll bars: Click in a scroll arrow to scroll the document in one-line increments. Click in the scroll shaft to scroll the document in pages. Drag the slider box to scroll the document to the top or bottom of the document or to an intermediate point along the scroll shaft.",
        "Scroll keys: Press Page Up or Page Down to scroll up or down through the document a page at a time. Home scrolls to the beginning of the document. End scrolls to the end of the document.",
    }},
    {10, {
        "File menu",
        "Allows you to dump a file, print a file that is on the screen, set screen colors or display the About Vexlor information box.",
    }},
    {11, {
        "Open...",
        "Allows you to select a file to be dumped.",
    }},
    {12, {
        "About Vexlor",
        "Displays an information panel about Vexlor.",
    }},
    {17, {
        "Exit Menu",
        "Contains the Exit and Resume actions.",
        "Exit closes the Vexlor window.",
        "Resume returns to editing.",
    }},
    {18, {
        "Exit",
        "Quits Vexlor.",
    }},
    {20, {
        "Resume",
        "Returns you to Vexlor.",
    }},
    {31, {
        "Print File ",
        "To print a file that has been dumped on the screen to a line printer, select Print File... from the File menu. A dialog will prompt for printer selection. Select the printer and click OK to dump the file or Esc=Cancel.",
        "NOTE: To change or add printers, use the Control Panel in the Presentation Manager.",
    }},
    {41, {
        "Set Preferences Dialog",
        "Allows you to set screen color.",
    }},
    {42, {
        "HELP",
        "Vexlor's Help facility provides quick, easy-to-access help descriptions. ",
        "To get help about a menu, move the mouse over the menu title and press F1.",
        "To get help about an item in a menu, move the mouse over the item and press F1.",
        "To get help about a dialog, pop-up the dialog window and press F1.",
    }},
    {43, {
        "Help",
        "To get help, make a selection and press the F1 key. If you are using a mouse, press F1 before releasing the mouse button. To get help on a specific dialog, call up the dialog and press F1.",
    }},
    {50, {
        "About Vexlor Dialog",
        "Provides information about Mirel's hexadecimal dump utility.",
        "Click OK on the About Dialog to return to Vexlor.",
    }},
    {52, {
        "Set Preferences ",
        "To change colors, select the appropriate area then scroll the color list. Select the color and click Enter to save the setting or Esc=Cancel to remove the selection(s).",
    }},
    {53, {
        "Print Dialog",
        "Provides a list of printers for output of Vexlor files.",
        "To select a printer other than the default, scroll the Printer box and make a selection or type the printer name in the printer selection box.",
        "Click OK to send the file to the printer.",
        "Click Esc=Cancel to canel the print operation.",
        "NOTE: To add or remove printers, use the Presentation Manager Control Panel.",
    }},
    {90, {
        "Open Dialog",
        "Requests information about the file you want to dump. When the dialog appears it lists the current volume and directory.",
        "To dump a file, type the name in the Filename box and click Open. If the file is not in the current directory, you must include the path information.",
        "To make a selection using the mouse, double-click on the appropriate drive letter. To change directories, double-click on the appropriate directory name.",
        "To dump a file, double-click on the name in the Files box.",
    }},
};

// The text with this id as DosGetResource and DosSizeSeg give it; false when
// either fails.
bool ReadText(USHORT id, std::string& out) {
  SEL sel = 0;
  if (DosGetResource(0, RT_HELPTEXT, id, &sel) != NO_ERROR) return false;
  // The selector carries no length, so the size is asked for separately. A failure here does not
  // return at once, because the segment obtained above still has to be freed.
  ULONG size = 0;
  const bool sized = DosSizeSeg(sel, &size) == NO_ERROR;
  // The copy is made with an explicit length, as no NUL ends the text. MAKEP(sel, 0) points into
  // the segment itself, so the bytes must be copied out before DosFreeSeg. When the size query
  // fails, out stays as the caller passed it.
  if (sized) out.assign(static_cast<const char*>(MAKEP(sel, 0)), size);
  DosFreeSeg(sel);
  return sized;
}

// The stored format read independently of the help window's flow: an empty
// line (CR LF CR LF) separates paragraphs, a single CR LF is one space, a
// bare LF nothing.
std::vector<std::string> JoinParagraphs(const std::string& text) {
  // One empty paragraph stands ready, so that back() is valid from the first byte on. An empty
  // text therefore gives one empty paragraph, not none.
  std::vector<std::string> paragraphs(1);
  for (size_t i = 0; i < text.size(); ++i) {
    // The four-byte break has to be tested before the two-byte one, which is its own beginning. In
    // "a\r\n\r\nb" the match comes at i = 1; adding 3 here and 1 in the loop header moves i to 5,
    // the "b", and the result is {"a", "b"}. Near the end compare() shortens the range to what is
    // left, so it does not read past the text.
    if (text.compare(i, 4, "\r\n\r\n") == 0) {
      paragraphs.emplace_back();
      i += 3;
    } else if (text.compare(i, 2, "\r\n") == 0) {
      // A CR LF that ends the text joins nothing and adds no space: in "ab\r\n" it is found at i =
      // 2, and i + 2 equals the size of 4.
      if (i + 2 < text.size()) paragraphs.back() += ' ';
      i += 1;
    } else if (text[i] != '\n') {
      // A bare LF is dropped but the space before it is kept, so "one \ntwo" becomes "one two". A
      // CR without its LF would be kept as an ordinary character and show up in the comparison.
      paragraphs.back() += text[i];
    }
  }
  return paragraphs;
}

// ReadText finds its texts through the module's resource table, so the table is installed before
// each test body. A test can then run alone or in any order, and the installation has to bear
// being repeated within one process.
class HelpResources : public testing::Test {
 protected:
  void SetUp() override { InstallModuleResources(); }
};

// The seventeen texts of the help system and the keys on Linux (390).
TEST_F(HelpResources, SeventeenTextsOfTypeFourHundredAndTheLinuxKeys) {
  // A set makes the comparison independent of the order of the table. It has to be exact in both
  // directions: a text that is added without its id being listed below fails as surely as one that
  // is lost.
  std::set<USHORT> ids;
  for (const RESOURCEENTRY& e : ModuleResources()) {
    if (e.idType == RT_HELPTEXT) ids.insert(e.idName);
  }
  // The seventeen, and the additions' own texts: the keys on Linux and
  // the Edit pull-down's from 1800 on, the View pull-down's and the value
  // inspector's from 2000 on, the comparison's from 2050 on, Find All's from 2150 on.
  EXPECT_EQ(ids, (std::set<USHORT>{5, 6, 8, 10, 11, 12, 17, 18, 20, 31, 41, 42, 43, 50, 52, 53, 90, ID_HELP_LINUX_KEYS,
                                   1800, 1801, 1802, 1803, 1804, 1805, 1806, 1807, 1810, 1820, 1899, 2000, 2001, 2002,
                                   2003, 2011, 2050, 2051, 2052, 2053, 2054, 2062, 2070, 2100, 2101, 2102, 2110, 2120, 2160, 2161, 2162, 2163, 2164, 2170, 2180}));
}

// HelpTexts() is the reference here, and the route through the resource calls is what is measured
// against it. The size is compared first, so that a wrong segment length shows as two numbers
// rather than only as two long strings.
TEST_F(HelpResources, ReadWithTheirExactSizeAndBytes) {
  for (const HelpText& t : HelpTexts()) {
    SCOPED_TRACE(t.id);
    std::string read;
    ASSERT_TRUE(ReadText(t.id, read));
    EXPECT_EQ(read.size(), t.bytes.size());
    EXPECT_EQ(read, std::string(t.bytes));
    EXPECT_NE(read.back(), '\0');  // no terminating NUL
  }
}

TEST_F(HelpResources, IdsWithoutTextFail) {
  // The ids lie below the lowest text (0, 1), in gaps between texts (7, 9, 44, 51), and above the
  // signed 16-bit range (0x8004, 0xFFFF). None of them may be given to a new text without changing
  // this list.
  for (USHORT id : {0, 1, 7, 9, 44, 51, 0x8004, 0xFFFF}) {
    std::string read;
    EXPECT_FALSE(ReadText(static_cast<USHORT>(id), read)) << id;
  }
}

TEST_F(HelpResources, EveryParagraphReadsAsWritten) {
  // The walk goes over the table of expected paragraphs, not over HelpTexts(), so a text without
  // an entry in kParagraphs is not compared here. The index, text 5, is left to tests of its own.
  for (const auto& [id, paragraphs] : kParagraphs) {
    SCOPED_TRACE(id);
    std::string read;
    ASSERT_TRUE(ReadText(id, read));
    EXPECT_EQ(JoinParagraphs(read), paragraphs);
  }
  // This looks at the expected table, while the loop above ties the table to the stored text.
  // Together they pin the spelling: changing the word in the table, in the text or in both makes
  // this test fail.
  EXPECT_EQ(kParagraphs.at(53)[4], "Click Esc=Cancel to canel the print operation.");
}

// Only CR LF, bare LF after a space and TAB (twice, in text 6) are control
// characters; every byte is 7-bit.
TEST_F(HelpResources, SoftBreaksAndTabsFollowTheFormat) {
  int tabs6 = 0;
  for (const HelpText& t : HelpTexts()) {
    SCOPED_TRACE(t.id);
    const std::string s(t.bytes);
    for (size_t i = 0; i < s.size(); ++i) {
      // Where plain char is signed, a byte such as 0xC3 would be negative and pass the check
      // against 0x80; the cast prevents that.
      const unsigned char c = static_cast<unsigned char>(s[i]);
      EXPECT_LT(c, 0x80) << i;
      if (c == '\r') {
        EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == '\n') << i;
      }
      // Only an LF without a CR before it is a bare one. The test of i > 0 keeps s[i - 1] inside
      // the string; an LF as the very first byte is refused separately below.
      if (c == '\n' && i > 0 && s[i - 1] != '\r') {
        EXPECT_EQ(s[i - 1], ' ') << i;
      }
      EXPECT_FALSE(c == '\n' && i == 0);
      if (c == '\t') {
        EXPECT_EQ(t.id, 6);
        ++tabs6;
      }
      if (c < 0x20) {
        EXPECT_TRUE(c == '\r' || c == '\n' || c == '\t') << i;
      }
    }
  }
  // The checks in the loop would accept a text 6 that had lost its TABs; only the total notices
  // that.
  EXPECT_EQ(tabs6, 2);
}

// Text 43 carries both kinds of soft break, and texts end with and without
// a final CR LF.
TEST_F(HelpResources, BothKindsOfSoftBreakAreStored) {
  std::string general;
  ASSERT_TRUE(ReadText(ID_HELP_GENERAL, general));
  // The heading is cut off together with its four-byte paragraph break, which would otherwise
  // satisfy the search for CR LF below.
  const std::string body = general.substr(general.find("\r\n\r\n") + 4);
  EXPECT_NE(body.find(" \n"), std::string::npos);
  // The last two bytes are left out because a CR LF at the very end is no soft break between
  // words. The body must hold at least two bytes for the subtraction not to wrap.
  EXPECT_NE(body.substr(0, body.size() - 2).find("\r\n"), std::string::npos);
  int withEnd = 0, withoutEnd = 0;
  // The conditional yields the counter itself, not a copy, so the increment acts on whichever one
  // was chosen.
  for (const HelpText& t : HelpTexts()) (t.bytes.ends_with("\r\n") ? withEnd : withoutEnd)++;
  EXPECT_GT(withEnd, 0);
  EXPECT_GT(withoutEnd, 0);
}

// ---- The index, text 5 -----------------------------------------------------

TEST_F(HelpResources, IndexLinesHaveTheQuoteAtOffsetEighteen) {
  std::string index;
  ASSERT_TRUE(ReadText(ID_HELP_INDEX, index));
  size_t start = 0, lines = 0;
  while (start < index.size()) {
    const size_t end = index.find("\r\n", start);
    // Leaving the test here also protects the loop: with end at npos, end + 2 would wrap round to
    // 1 and the walk would start over near the beginning.
    ASSERT_NE(end, std::string::npos) << "line " << lines << " not ended by CR LF";
    const std::string line = index.substr(start, end - start);
    // Offset 18 counts from the start of the line, so the name and its blanks fill exactly 18
    // bytes: a name of 8 bytes is followed by 10 blanks.
    EXPECT_EQ(line.find('"'), 18u) << line;
    EXPECT_EQ(line.back(), '"') << line;
    start = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, 15u);
}

TEST_F(HelpResources, IndexGivesFifteenEntriesWithTheirHelpIds) {
  std::string index;
  ASSERT_TRUE(ReadText(ID_HELP_INDEX, index));
  const auto entries = ParseHelpIndex(reinterpret_cast<const BYTE*>(index.data()), static_cast<ULONG>(index.size()));
  // The order counts, and so do the two leading blanks that indent items under their menu, since
  // they belong to the description. Of the seventeen texts, two are not listed: the index itself
  // (5) and the general help (43).
  const std::vector<std::pair<std::string, USHORT>> expected = {
      {"File menu", 10},     {"  Open", 11},        {"  Print File", 31},   {"  Set Preferences", 41},
      {"  About Vexlor", 12}, {"Exit menu", 17},     {"  Exit Vexlor", 18},  {"  Resume", 20},
      {"Help menu", 42},     {"Open dialog", 90},   {"About dialog", 50},   {"Preferences dialog", 52},
      {"Print dialog", 53},  {"Keyboard layout", 6}, {"Scroll", 8},
  };
  // The loop indexes both lists by the same i, so differing sizes must end the test first.
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].description, expected[i].first) << i;
    EXPECT_EQ(entries[i].helpId, expected[i].second) << i;
  }
}

// An entry with help id 0 is one whose name is not known. That differs from an empty list, where
// the line gave no entry at all.
struct IndexCase {
  const char* what;
  std::string text;
  std::vector<std::pair<std::string, USHORT>> entries;
};

TEST(HelpIndex, LinesAreReadByTheirRules) {
  // Both strings are longer than the 99 bytes that are kept, so the case built from them shows the
  // cut: 120 bytes of description come back as 99, and the unknown name gives id 0.
  const std::string longName(120, 'N');
  const std::string longText(120, 'd');
  const IndexCase cases[] = {
      {"a TAB ends a description", "IDM_OPEN  \"Open\tfile\"\r\n", {{"Open", 11}}},
      {"TABs among the blanks before the quote are skipped", "IDM_OPEN \t \"Open\"\r\n", {{"Open", 11}}},
      {"a TAB right after the name is part of it", "IDM_OPEN\t\"Open\"\r\n", {}},
      {"letter case counts", "idm_open  \"x\"\r\n", {{"x", 0}}},
      {"length counts", "IDM_OPENS \"x\"\r\nIDM_OPE \"y\"\r\n", {{"x", 0}, {"y", 0}}},
      {"a line without a quote adds nothing", "IDM_OPEN Open\r\nIDM_FILE \"File\"\r\n", {{"File", 10}}},
      {"a control character before the quote ends the line", "IDM_OPEN \r \"x\"\r\n", {}},
      {"a last line without CR LF", "IDM_HELP \"Help\"", {{"Help", 42}}},
      {"an unclosed description ends at CR", "IDM_HELP \"Help\r\nIDM_FILE \"F\"", {{"Help", 42}, {"F", 10}}},
      {"names and descriptions keep 99 bytes", longName + " \"" + longText + "\"\r\n", {{longText.substr(0, 99), 0}}},
      {"an empty text", "", {}},
      {"a name alone at the end", "IDM_FILE", {}},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = ParseHelpIndex(reinterpret_cast<const BYTE*>(c.text.data()), static_cast<ULONG>(c.text.size()));
    ASSERT_EQ(got.size(), c.entries.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].description, c.entries[i].first);
      EXPECT_EQ(got[i].helpId, c.entries[i].second);
    }
  }
}

TEST(HelpNameTable, SixteenEntriesClosedByZero) {
  std::set<std::string> names;
  for (int i = 0; i < 15; ++i) {
    // Id 0 marks the closing entry, so an entry before it with that id would look like the end of
    // the table.
    EXPECT_NE(HelpNameTable[i].helpId, 0);
    // insert() reports false in second when the name is already in the set, which is how a
    // duplicate shows.
    EXPECT_TRUE(names.insert(HelpNameTable[i].name).second) << HelpNameTable[i].name;
    EXPECT_NE(HelpNameTable[i].helpId, ID_HELP_INDEX);
    EXPECT_NE(HelpNameTable[i].helpId, ID_HELP_GENERAL);
  }
  EXPECT_EQ(HelpNameTable[15].helpId, 0);
  EXPECT_STREQ(HelpNameTable[15].name, "");
  EXPECT_EQ(LookUpHelpName("ID_HELP_SCROLL"), 8);
  EXPECT_EQ(LookUpHelpName("IDD_PRINTDLG"), 53);
  // The empty string equals the name of the closing entry, whose id is 0, the same answer as for
  // an unknown name.
  EXPECT_EQ(LookUpHelpName(""), 0);
}

}  // namespace

// The keys on Linux say where End goes as the cursor rules have it: to
// column F of the last line, which may lie past the last byte.
TEST_F(HelpResources, TheLinuxKeysSayWhereEndGoes) {
  std::string keys;
  ASSERT_TRUE(ReadText(ID_HELP_LINUX_KEYS, keys));
  EXPECT_NE(keys.find("  End, Ctrl+End      - column F of the last line, past the end of a short one\r\n"),
            std::string::npos);
  // The wording that End goes to the last byte would contradict the line just checked, so it may
  // not appear anywhere in this text.
  EXPECT_EQ(keys.find("the last byte of the file"), std::string::npos);
}
