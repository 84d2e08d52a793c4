// Which help texts are read in columns, and their TABs expanded to stops
// every eight columns of a line.
#include <string>

#include <gtest/gtest.h>

#include "help/help_columns.h"
#include "resources/help_texts.h"
#include "resources/compare_ids.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "resources/view_ids.h"
#include "resources/iddef.h"

namespace {

bool Aligns(const std::string& s) { return AlignsWithBlanks(reinterpret_cast<const BYTE*>(s.data()), static_cast<ULONG>(s.size())); }
std::string Expanded(const std::string& s) {
  return WithTabsExpanded(reinterpret_cast<const BYTE*>(s.data()), static_cast<ULONG>(s.size()));
}

TEST(HelpColumns, OnlyTheKeyboardTextsAreReadInColumns) {
  for (const HelpText& t : HelpTexts()) {
    if (t.id == ID_HELP_INDEX || t.id == ID_HELP_MOREINDEX) continue;  // shown in the list, never painted
    SCOPED_TRACE(t.id);
    // The keyboard text, the keys on Linux and the keys of the Edit and
    // View pull-downs, of the value inspector, of the comparison and of Find
    // All's results.
    EXPECT_EQ(Aligns(std::string(t.bytes)), t.id == ID_HELP_KEYS || t.id == ID_HELP_LINUX_KEYS || t.id == IDM_EDIT ||
                                                t.id == IDM_VIEW || t.id == ID_HELP_INSPECTOR || t.id == ID_HELP_COMPARE ||
                                                t.id == ID_FINDALL_WINDOW);
  }
}

TEST(HelpColumns, BlanksAndTabsThatMakeColumns) {
  const struct {
    const char* text;
    bool columns;
  } cases[] = {
      {"one two three", false},
      {"ends with blanks  \r\n", false},
      {"  leading blanks alone", false},
      {"a  b", true},
      {"     F1       - Default help", true},
      {"Home\t - first", true},
      {"a \r\n b", false},  // one blank each side of a line end
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Aligns(c.text), c.columns);
  }
}

TEST(HelpColumns, TabsGoToTheNextEighthColumnOfTheirLine) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"Home\t - x", "Home     - x"},
      {"End\t - x", "End      - x"},
      {"\tx", "        x"},
      {"12345678\tx", "12345678        x"},
      {"ab\r\n\tx", "ab\r\n        x"},  // columns count from the line's start
      {"no tabs", "no tabs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Expanded(c.in), c.out);
  }
}

}  // namespace
