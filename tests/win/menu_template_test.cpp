// The parsing of RT_MENU templates into plain items.
#include <gtest/gtest.h>

#include "platform/win/resources/resources.h"
#include "tests/win/control_resources.h"

namespace {

using win::ParseMenuTemplate;

// Walks the parsed tree two levels deep. The sizes are asserted before the items are indexed, so a
// short result ends the test instead of reading past a vector.
TEST(MenuTemplate, ParsesActionBarWithPulldowns) {
  const testres::Bytes bytes = testres::MenuBytes(testres::TestActionBar());
  const auto menu = ParseMenuTemplate(bytes.data(), bytes.size());
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 3u);
  EXPECT_EQ(menu->items[0].text, "~File");
  EXPECT_EQ(menu->items[0].id, 10);
  ASSERT_EQ(menu->items[0].submenu.size(), 5u);
  EXPECT_EQ(menu->items[0].submenu[0].text, "~Open...\tCtrl+O");
  EXPECT_EQ(menu->items[0].submenu[1].style, 0x4001);
  EXPECT_EQ(menu->items[0].submenu[3].style, MIS_SEPARATOR);
  EXPECT_EQ(menu->items[0].submenu[3].attribute, MIA_DISABLED);
  EXPECT_EQ(menu->items[0].submenu[4].id, 12);
  ASSERT_EQ(menu->items[1].submenu.size(), 2u);
  EXPECT_EQ(menu->items[1].submenu[1].text, "~Resume");
}

// Whether an item has text must not be decided by MIS_TEXT: 0x0280 is 0x0080 plus 0x0200, without
// the 0x0001 bit. A parser that skipped the text here would leave it empty.
TEST(MenuTemplate, HelpItemWithoutTextStyleKeepsItsText) {
  // Stored as MIS_HELP | MIS_BUTTONSEPARATOR (0x0280), followed by its text.
  const testres::Bytes bytes = testres::MenuBytes(testres::TestActionBar());
  const auto menu = ParseMenuTemplate(bytes.data(), bytes.size());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->items[2].style, 0x0280);
  EXPECT_EQ(menu->items[2].text, "~Help");
  EXPECT_TRUE(menu->items[2].submenu.empty());
}

TEST(MenuTemplate, TruncatedTemplateIsRefused) {
  testres::Bytes bytes = testres::MenuBytes(testres::TestActionBar());
  // The cuts cover no bytes, a few bytes, the middle, and a template that lacks just its last
  // byte, which only a bounds check on the final item notices.
  for (size_t cut : {size_t{0}, size_t{7}, bytes.size() / 2, bytes.size() - 1}) {
    // The copy holds exactly the bytes before the cut, so the rest of the template is not there to
    // be read by accident.
    const testres::Bytes part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_FALSE(ParseMenuTemplate(part.data(), part.size())) << "cut at " << cut;
  }
}

}  // namespace
