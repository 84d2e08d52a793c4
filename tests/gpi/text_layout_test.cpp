// Fitting lines of text as WinDrawText does, measured in the 8-point
// Courier face, where every character is one 6-pixel-or-so cell.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gpi/font_catalog.h"
#include "platform/gpi/text_engine.h"

namespace gpi {
namespace {

// Checks how much of a text FitTextLine puts on one line and how wide that line is drawn. SetUp
// selects a fixed-width Courier font and stores its cell width, and Fit turns a width in cells
// into pixels, so expectations can be written as character counts. Two results matter throughout:
// consumed counts bytes of the source, while width covers only what is shown, so the two differ at
// blanks, line breaks, markers and multibyte characters.
class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    Fonts().Load("COURIER");
    LogicalFont font;
    font.face = Fonts().Face(FaceRole::Courier, 8, {96, 96});
    ASSERT_TRUE(font.face);
    font.metrics = *Fonts().Describe(FaceRole::Courier, 8, {96, 96});
    cell_ = font.metrics.lMaxCharInc;
    fonts_.logical[200] = font;
    fonts_.charSet = 200;
  }
  TextLine Fit(const std::string& text, LONG cells, bool mnemonic = false) {
    // Word break is on for every call made through this helper; tests that need it off call
    // FitTextLine themselves.
    return FitTextLine(fonts_, text.data(), static_cast<LONG>(text.size()), cells * cell_, true,
                       mnemonic);
  }
  PsFonts fonts_;
  LONG cell_ = 0;
};

struct FitCase {
  const char* name;
  std::string text;
  LONG cells;         // the width, in cells
  LONG consumed;      // bytes that form the line
  LONG shownCells;    // the drawn width, in cells
};

TEST_F(TextLayout, WordBreakCountsTheCharactersOfTheLine) {
  // In the second case 8 cells hold "aaa bbb" and the blank after it: 8 bytes are consumed, but
  // only 7 cells are drawn because the blank at the break has no width. In "ab   cd" all three
  // blanks go with the line although just one would fit, giving 5 and 2.
  const FitCase cases[] = {
      {"fits whole", "Help", 10, 4, 4},
      {"breaks after the last whole word", "aaa bbb ccc", 8, 8, 7},
      {"exactly full", "aaa bbb", 7, 7, 7},
      {"the spaces at the break count into the line", "ab   cd", 3, 5, 2},
      {"a word wider than the line is cut", "abcdefghij", 5, 5, 5},
      {"narrower than one character takes one", "abc", 0, 1, 1},
      {"stops before a line break", "ab\rcd", 10, 2, 2},
      {"stops before a line feed", "ab\ncd", 10, 2, 2},
      {"a break at the start is a line of its own", "\rabc", 10, 1, 0},
      {"CR LF at the start counts two", "\r\nabc", 10, 2, 0},
      {"UTF-8 counts its bytes", "caf\xC3\xA9 au lait", 5, 6, 4},
      {"code page 850 counts one byte", "caf\x82 au lait", 5, 5, 4},
  };
  for (const auto& c : cases) {
    TextLine line = Fit(c.text, c.cells);
    EXPECT_EQ(line.consumed, c.consumed) << c.name;
    EXPECT_EQ(line.width, c.shownCells * cell_) << c.name;
  }
}

TEST_F(TextLayout, MnemonicMarkerIsCountedButNotShown) {
  TextLine line = Fit("~File", 20, true);
  EXPECT_EQ(line.consumed, 5);
  EXPECT_EQ(line.width, 4 * cell_);
  // The marker keeps an entry of its own in chars, so the five bytes give five entries although
  // four cells are drawn. Only the character right after it is underlined.
  ASSERT_EQ(line.chars.size(), 5u);
  EXPECT_TRUE(line.chars[0].marker);
  EXPECT_TRUE(line.chars[1].underline);
  EXPECT_FALSE(line.chars[2].underline);

  // A doubled marker stands for one visible tilde: 4 bytes are consumed, 3 cells are drawn, and
  // nothing is underlined.
  TextLine tilde = Fit("a~~b", 20, true);
  EXPECT_EQ(tilde.consumed, 4);
  EXPECT_EQ(tilde.width, 3 * cell_);
  for (const auto& c : tilde.chars) EXPECT_FALSE(c.underline);

  TextLine plain = Fit("~File", 20, false);
  EXPECT_EQ(plain.width, 5 * cell_);
}

TEST_F(TextLayout, WithoutWordBreakTheLineRunsToTheBreak) {
  const std::string text = "one two three\rfour";
  // The box is 2 cells wide, yet the line takes all 13 characters before the CR, so without word
  // break the width does not limit the line.
  TextLine line = FitTextLine(fonts_, text.data(), static_cast<LONG>(text.size()), 2 * cell_,
                              false, false);
  EXPECT_EQ(line.consumed, 13);
  EXPECT_EQ(line.width, 13 * cell_);
}

// A paragraph flowed line by line, as the help window does: every line
// consumes something, no line is wider than the box, and the words come out
// whole and in order.
TEST_F(TextLayout, FlowingAParagraphEndsAndKeepsEveryWord) {
  const std::string text =
      "The dump shows sixteen bytes per line, in hexadecimal and as characters.\r"
      "\rUse the scroll bars or the cursor keys to move through the file.";
  const LONG cells = 17;
  std::string rebuilt;
  size_t pos = 0;
  int lines = 0;
  while (pos < text.size()) {
    TextLine line = Fit(text.substr(pos), cells);
    // A line that consumed nothing would leave pos where it is and the loop would never end, so
    // this stops the test at once.
    ASSERT_GT(line.consumed, 0);
    EXPECT_LE(line.width, cells * cell_);
    // Pieces are cut by consumed bytes, which include the blanks and CRs at the breaks, so joining
    // them must give back the text exactly.
    rebuilt += text.substr(pos, static_cast<size_t>(line.consumed));
    pos += static_cast<size_t>(line.consumed);
    ASSERT_LT(++lines, 100);
  }
  EXPECT_EQ(rebuilt, text);
  EXPECT_GE(lines, 9);
}

TEST_F(TextLayout, NoFontsMeasureNothingButStillConsume) {
  PsFonts none;
  none.logical[3] = LogicalFont{};
  none.charSet = 3;
  // The width here is 10 pixels, not cells. Characters without a face measure 0, so all 7 bytes
  // fit.
  TextLine line = FitTextLine(none, "abc def", 7, 10, true, false);
  EXPECT_EQ(line.consumed, 7);
  EXPECT_EQ(line.width, 0);
}

}  // namespace
}  // namespace gpi
