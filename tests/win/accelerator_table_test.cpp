// Accelerator tables: parsing and the matching of key strokes.
#include <gtest/gtest.h>

#include "platform/win/accelerators/accelerators.h"
#include "tests/win/control_resources.h"

namespace {

using controls::KeyStroke;

TEST(AccelTable, ParsesEntries) {
  const testres::Bytes bytes = testres::AccelBytes(testres::TestAccelerators());
  const auto table = win::ParseAccelTable(bytes.data(), bytes.size());
  ASSERT_TRUE(table);
  ASSERT_EQ(table->size(), 4u);
  // The entries must come out in the order of TestAccelerators, where Ctrl+O stands second.
  EXPECT_EQ((*table)[1].fs, AF_CHAR | AF_CONTROL);
  EXPECT_EQ((*table)[1].key, 'o');
  EXPECT_EQ((*table)[1].cmd, 11);
  // Cutting one byte leaves 27 of the 28 while the count word still says 4 entries; the parser has
  // to refuse the whole table, not return the three that are intact.
  const testres::Bytes part(bytes.begin(), bytes.end() - 1);
  EXPECT_FALSE(win::ParseAccelTable(part.data(), part.size()));
}

struct MatchCase {
  const char* what;
  KeyStroke key;
  int command;  // -1: no match
};

TEST(AccelTable, MatchesKeyStrokes) {
  const std::vector<ACCEL> table = testres::TestAccelerators();
  // Modifiers must match exactly, so F3 with Ctrl finds nothing, while KC_SCANCODE makes no
  // difference. With Ctrl held, a letter may also arrive as its control code: 0x0F is 'o' (0x6F)
  // with only its low five bits kept.
  const MatchCase cases[] = {
      {"Ctrl+O", {KC_CHAR | KC_CTRL | KC_SCANCODE, 'o', 0}, 11},
      {"Ctrl+O as a control code", {KC_CHAR | KC_CTRL, 0x0F, 0}, 11},
      {"Ctrl+Shift+O", {KC_CHAR | KC_CTRL | KC_SHIFT, 'O', 0}, -1},
      {"O alone", {KC_CHAR, 'o', 0}, -1},
      {"Alt+O", {KC_CHAR | KC_ALT, 'o', 0}, -1},
      {"Ctrl+P", {KC_CHAR | KC_CTRL, 'p', 0}, 31},
      {"F3", {KC_VIRTUALKEY | KC_SCANCODE, 0, VK_F3}, 18},
      {"F3 released", {KC_VIRTUALKEY | KC_KEYUP, 0, VK_F3}, -1},
      {"Ctrl+F3", {KC_VIRTUALKEY | KC_CTRL, 0, VK_F3}, -1},
      {"F4", {KC_VIRTUALKEY, 0, VK_F4}, -1},
  };
  for (const MatchCase& c : cases) {
    const auto command = win::MatchAccelerator(table, c.key);
    EXPECT_EQ(command ? static_cast<int>(*command) : -1, c.command) << c.what;
  }
}

}  // namespace
