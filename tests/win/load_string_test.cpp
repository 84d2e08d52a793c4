// WinLoadString over RT_STRING bundles.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/win/control_resources.h"

namespace {

// String n lives in bundle n / 16 + 1, so 16384 is the first entry of bundle 1025 and 16387 the
// fourth.
class LoadString : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bundle 1025 holds the strings 16384 to 16399.
    table_.Add(RT_STRING, 1025, testres::StringBundle({"Esc=Cancel", "F1=Help", "", "Vexlor Help"}));
    table_.Install();
  }
  // A member rather than a local of SetUp, so the installed table still exists while the test body
  // loads from it.
  testres::ModuleTable table_;
};

TEST_F(LoadString, CopiesTheWholeString) {
  char buffer[40];
  EXPECT_EQ(WinLoadString(0, 0, 16384, sizeof buffer, buffer), 10);
  EXPECT_STREQ(buffer, "Esc=Cancel");
  EXPECT_EQ(WinLoadString(0, 0, 16387, sizeof buffer, buffer), 11);
  EXPECT_STREQ(buffer, "Vexlor Help");
}

TEST_F(LoadString, TruncatesToTheBufferLessOne) {
  char buffer[5];
  // With no null byte left in the buffer, the comparison below ends properly only if the call
  // writes its own terminator after the 4 characters.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(WinLoadString(0, 0, 16384, sizeof buffer, buffer), 4);
  EXPECT_STREQ(buffer, "Esc=");
}

TEST_F(LoadString, EmptyAndMissingStrings) {
  char buffer[20] = "junk";
  EXPECT_EQ(WinLoadString(0, 0, 16386, sizeof buffer, buffer), 0);
  EXPECT_STREQ(buffer, "");
  // Junk again, or the empty string left by the first call would satisfy the second check.
  std::strcpy(buffer, "junk");
  EXPECT_EQ(WinLoadString(0, 0, 100, sizeof buffer, buffer), 0);  // no bundle 7
  EXPECT_STREQ(buffer, "");
}

}  // namespace
