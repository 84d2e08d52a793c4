/*
 * Checks that colour positions 0 to 15 survive being written as text and parsed back, that other
 * text falls back to 6, and which colour a default record gives.
 */
#include "prefs/compare_prefs.h"

#include <gtest/gtest.h>

#include "pm/gpi.h"

namespace {

TEST(ComparePrefs, ReadsTheColourPositionAndRefusesWhatIsNotOne) {
  struct Case {
    const char* text;
    LONG position;
  };
  // 15 is the last position taken and 16 the first refused; an unknown word after the entry does
  // not disturb it.
  const Case cases[] = {
      {"difference=2", 2}, {"difference=15", 15}, {"difference=0", 0},  {"difference=16", 6},
      {"difference=-1", 6}, {"difference=x", 6},  {"", 6},              {"other=3", 6},
      {"difference=3 later=1", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseComparePrefs(c.text).difference, c.position) << c.text;
}

TEST(ComparePrefs, TextReadsBackAsTheSameRecord) {
  for (LONG position = 0; position < 16; ++position) {
    EXPECT_EQ(ParseComparePrefs(ComparePrefsText(ComparePrefs{position})).difference, position);
  }
}

TEST(ComparePrefs, TheDefaultIsPink) { EXPECT_EQ(DifferenceColorOf(ComparePrefs{}), CLR_PINK); }

}  // namespace
