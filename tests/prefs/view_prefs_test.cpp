// The View pull-down's choices as the profile keeps them: read back as
// written, the defaults where the entry is missing or damaged.
#include "prefs/view_prefs.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewPrefs, RoundTripAndDefaults) {
  for (bool shown : {true, false}) {
    for (bool big : {true, false}) {
      const ViewPrefs prefs{shown, big, ""};
      const ViewPrefs back = ParseViewPrefs(ViewPrefsText(prefs));
      EXPECT_EQ(back.inspectorShown, shown);
      EXPECT_EQ(back.bigEndian, big);
    }
  }
  EXPECT_EQ(ViewPrefsText(ViewPrefs{}), "inspector=shown order=little");
  const ViewPrefs utf8{true, false, "utf-8"};
  EXPECT_EQ(ViewPrefsText(utf8), "inspector=shown order=little charset=utf-8");
  EXPECT_EQ(ParseViewPrefs(ViewPrefsText(utf8)).charset, "utf-8");
  // Missing, damaged or unknown words leave the defaults; known ones count.
  const struct {
    const char* text;
    bool shown, big;
  } cases[] = {
      {"", true, false},
      {"garbage\x01\xFF", true, false},
      {"order=big", true, true},
      {"inspector=hidden colour=red", false, false},
      {"inspector=maybe order=big ", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ViewPrefs prefs = ParseViewPrefs(c.text);
    EXPECT_EQ(prefs.inspectorShown, c.shown);
    EXPECT_EQ(prefs.bigEndian, c.big);
  }
}

}  // namespace

#include "prefs/byte_class_prefs.h"

namespace {

TEST(ByteClassPrefs, RoundTripAndDamage) {
  ByteClassPrefs prefs;
  EXPECT_FALSE(prefs.on);  // off until the user turns it on
  prefs.on = true;
  prefs.colors = {1, 2, 3, 4, 5};
  const ByteClassPrefs back = ParseByteClassPrefs(ByteClassPrefsText(prefs));
  EXPECT_TRUE(back.on);
  EXPECT_EQ(back.colors, prefs.colors);
  // A colour outside the table, or not a number, keeps its default.
  const ByteClassPrefs damaged = ParseByteClassPrefs("on=1 colors=16,x,-1,4");
  EXPECT_TRUE(damaged.on);
  EXPECT_EQ(damaged.colors, (std::array<LONG, 5>{13, 9, 11, 4, 15}));
  EXPECT_FALSE(ParseByteClassPrefs("").on);
}

}  // namespace
