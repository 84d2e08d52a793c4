// The edits a screen reader is told of when an object's text changes: a
// scroll by whole lines is the lines that left and came, anything else the
// one span that changed.
#include "platform/access/module/text_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using a11y::TextEdit;

struct Case {
  const char* what;
  std::string before;
  std::string after;
  std::vector<TextEdit> edits;
};

TextEdit Removal(int position, const std::string& text, int length) { return {false, position, length, text}; }
TextEdit Insertion(int position, const std::string& text, int length) { return {true, position, length, text}; }

// Applies edits as a screen reader would to its copy of the text (ASCII).
std::string Apply(std::string text, const std::vector<TextEdit>& edits) {
  for (const TextEdit& e : edits) {
    if (e.insert) text.insert(static_cast<size_t>(e.position), e.text);
    else text.erase(static_cast<size_t>(e.position), static_cast<size_t>(e.length));
  }
  return text;
}

TEST(TextEditsTest, TellsTheLinesThatLeftAndCameOrTheSpanThatChanged) {
  const std::vector<Case> cases = {
      {"no change", "A\nB\n", "A\nB\n", {}},
      {"scrolled down a line", "AA\nBB\nCC\n", "BB\nCC\nDD\n", {Removal(0, "AA\n", 3), Insertion(6, "DD\n", 3)}},
      {"scrolled up a line", "BB\nCC\nDD\n", "AA\nBB\nCC\n", {Removal(6, "DD\n", 3), Insertion(0, "AA\n", 3)}},
      {"scrolled down two lines", "AA\nBB\nCC\nDD\n", "CC\nDD\nEE\nFF\n",
       {Removal(0, "AA\nBB\n", 6), Insertion(6, "EE\nFF\n", 6)}},
      {"a character typed", "abc", "abXc", {Insertion(2, "X", 1)}},
      {"a character deleted", "abc", "ac", {Removal(1, "b", 1)}},
      {"replaced in the middle", "0000:000- 41 42\n", "0000:000- 41 43\n", {Removal(14, "2", 1), Insertion(14, "3", 1)}},
      {"all new", "abc", "xyz", {Removal(0, "abc", 3), Insertion(0, "xyz", 3)}},
      {"emptied", "abc", "", {Removal(0, "abc", 3)}},
      {"filled", "", "abc", {Insertion(0, "abc", 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<TextEdit> edits = a11y::TextEdits(c.before, c.after);
    ASSERT_EQ(edits.size(), c.edits.size());
    for (size_t i = 0; i < edits.size(); ++i) {
      EXPECT_EQ(edits[i].insert, c.edits[i].insert) << i;
      EXPECT_EQ(edits[i].position, c.edits[i].position) << i;
      EXPECT_EQ(edits[i].length, c.edits[i].length) << i;
      EXPECT_EQ(edits[i].text, c.edits[i].text) << i;
    }
    EXPECT_EQ(Apply(c.before, edits), c.after);
  }
}

TEST(TextEditsTest, CountsCharactersNotBytes) {
  // "é" is two bytes of UTF-8 and one character.
  const std::vector<TextEdit> edits = a11y::TextEdits("\xC3\xA9" "a", "\xC3\xA9" "b");
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0].position, 1);
  EXPECT_EQ(edits[1].position, 1);
  EXPECT_EQ(a11y::CharCount("\xC3\xA9xy"), 3);
  // A change inside one character takes the whole character.
  const std::vector<TextEdit> inside = a11y::TextEdits("\xC3\xA9", "\xC3\xA8");
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(inside[0].text, "\xC3\xA9");
  EXPECT_EQ(inside[1].text, "\xC3\xA8");
}

}  // namespace
