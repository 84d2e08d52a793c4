// Valid UTF-8 is decoded as such; every other byte is a code page 850
// character.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/code_page.h"

namespace gpi {
namespace {

// Runs byte strings through common::DecodeText and checks both the code points and the byte range
// each one reports.
struct DecodeCase {
  const char* name;
  // Built from a literal, so it ends at the first zero byte; no case can hold one.
  std::string bytes;
  std::u32string expected;
};

TEST(TextDecode, Utf8FirstThenCodePage850) {
  // The literal "\xC3" "A" is split because a hex escape would otherwise take the A as another
  // digit.
  const DecodeCase cases[] = {
      {"ascii", "Hex 0A", U"Hex 0A"},
      {"utf8 two bytes", "caf\xC3\xA9", U"caf\u00E9"},
      {"utf8 three bytes", "\xE2\x82\xAC", U"\u20AC"},
      {"utf8 four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"cp850 accents", "\x82\x8A\x85", U"\u00E9\u00E8\u00E0"},
      {"cp850 box drawing", "\xBA\xC9\xCD", U"\u2551\u2554\u2550"},
      {"cp850 last bytes", "\xFE\xFF", U"\u25A0\u00A0"},
      {"lead byte without continuation", "\xC3" "A", U"\u251CA"},
      {"overlong slash", "\xC0\xAF", U"\u2514\u00BB"},
      {"surrogate", "\xED\xA0\x80", U"\u00DD\u00E1\u00C7"},
      {"truncated at the end", "ab\xE2\x82", U"ab\u00D4\u00E9"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\u00B6\u00C9\u00C7\u00C7"},
  };
  for (const auto& c : cases) {
    auto decoded = common::DecodeText(c.bytes.data(), static_cast<LONG>(c.bytes.size()));
    std::u32string got;
    LONG next = 0;
    // The ranges must adjoin without gap or overlap: "caf\xC3\xA9" gives offsets 0, 1, 2, 3 and
    // lengths 1, 1, 1, 2, which end at 5.
    for (const auto& ch : decoded) {
      EXPECT_EQ(ch.offset, next) << c.name;
      next += ch.length;
      got += ch.code;
    }
    // Catches bytes dropped at the end, which the offset checks alone would miss.
    EXPECT_EQ(next, static_cast<LONG>(c.bytes.size())) << c.name;
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(TextDecode, NothingForEmptyOrNegativeCounts) {
  EXPECT_TRUE(common::DecodeText("abc", 0).empty());
  EXPECT_TRUE(common::DecodeText("abc", -1).empty());
  // A null pointer gives an empty result even with a positive count.
  EXPECT_TRUE(common::DecodeText(nullptr, 3).empty());
}

}  // namespace
}  // namespace gpi
