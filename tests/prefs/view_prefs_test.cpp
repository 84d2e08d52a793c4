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
