/*
 * Splits a help text into rows of key and description and finds where the second column starts,
 * measuring the keys through the caller's function.
 */
#include "help/key_table.h"

#include <algorithm>
#include <string_view>

#include "resources/iddef.h"

bool IsKeyTable(USHORT helpId) { return helpId == ID_HELP_LINUX_KEYS; }

namespace {

KeyTableRow RowOf(std::string_view line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  const size_t dash = line.find(" - ");
  if (dash == std::string_view::npos) return {std::string(line), {}};
  std::string_view key = line.substr(0, dash);
  key = key.substr(0, key.find_last_not_of(' ') + 1);
  // The dash stays with the description: "F3 - Exit" gives "F3" and "- Exit".
  return {std::string(key), std::string(line.substr(dash + 1))};
}

}  // namespace

std::vector<KeyTableRow> KeyTableRows(const BYTE* text, ULONG size) {
  std::string_view all(reinterpret_cast<const char*>(text), size);
  std::vector<KeyTableRow> rows;
  while (!all.empty()) {
    const size_t end = all.find("\r\n");
    rows.push_back(RowOf(all.substr(0, end)));
    if (end == std::string_view::npos) break;
    // A text that ends in CR LF gets no extra row, while an empty line inside it gives an empty
    // row.
    all.remove_prefix(end + 2);
  }
  return rows;
}

LONG DescriptionColumn(const std::vector<KeyTableRow>& rows, const std::function<LONG(const std::string&)>& width,
                       LONG gap) {
  LONG widest = 0;
  // A line without a description does not widen the column.
  for (const KeyTableRow& row : rows)
    if (!row.description.empty()) widest = std::max(widest, width(row.key));
  return widest + gap;
}
