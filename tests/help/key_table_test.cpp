// The table of keys on Linux: one row a stored line, two columns where
// " - " parts the key from what it does, the second column lined up after
// the widest key.
#include <gtest/gtest.h>

#include <string>

#include "help/key_table.h"
#include "resources/help_texts.h"
#include "resources/iddef.h"

namespace {

// The length is passed explicitly, so parsing needs no terminating zero. A caller's temporary
// string dies with its statement, so the rows must not point into it.
std::vector<KeyTableRow> Rows(const std::string& s) {
  return KeyTableRows(reinterpret_cast<const BYTE*>(s.data()), static_cast<ULONG>(s.size()));
}

TEST(KeyTable, EachStoredLineIsOneRow) {
  // Five line ends give five rows: the blank line stays as an empty row, and the final line end
  // opens no sixth. Commas stay in the key, and the description keeps its dash.
  const std::vector<KeyTableRow> rows =
      Rows("Keys\r\n\r\nIn the window:\r\n  F1      - help\r\n  Page Up, Page Down - a page up, down\r\n");
  // Fatal on a mismatch, because the loop below indexes expected by the row count.
  ASSERT_EQ(rows.size(), 5u);
  const KeyTableRow expected[] = {
      {"Keys", ""}, {"", ""}, {"In the window:", ""}, {"F1", "- help"}, {"Page Up, Page Down", "- a page up, down"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].key, expected[i].key) << i;
    EXPECT_EQ(rows[i].description, expected[i].description) << i;
  }
}

TEST(KeyTable, TheSecondColumnStartsAfterTheWidestKey) {
  const std::vector<KeyTableRow> rows = Rows("A heading wider than any key\r\n  ab  - x\r\n  abcd  - y\r\n");
  const auto width = [](const std::string& s) { return static_cast<LONG>(s.size() * 10); };
  // At 10 units a character, "abcd" is 40 wide, plus the gap of 6 makes 46. Counting the
  // 28-character heading would give 286.
  EXPECT_EQ(DescriptionColumn(rows, width, 6), 46) << "headings do not widen the key column";
}

TEST(KeyTable, OnlyTheKeysOnLinuxAreATableAndEveryRowOfItHasItsKey) {
  for (const HelpText& t : HelpTexts()) {
    EXPECT_EQ(IsKeyTable(t.id), t.id == ID_HELP_LINUX_KEYS) << t.id;
    if (!IsKeyTable(t.id)) continue;
    const std::vector<KeyTableRow> rows = KeyTableRows(reinterpret_cast<const BYTE*>(t.bytes.data()),
                                                       static_cast<ULONG>(t.bytes.size()));
    size_t twoColumns = 0;
    for (const KeyTableRow& row : rows) {
      if (row.description.empty()) continue;
      ++twoColumns;
      EXPECT_EQ(row.description.rfind("- ", 0), 0u) << row.key;
    }
    // Without this count, a table in which no row splits would pass the loop unchecked.
    EXPECT_GT(twoColumns, 20u);
  }
}

}  // namespace
