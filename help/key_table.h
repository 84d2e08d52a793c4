// The table of keys on Linux (an addition's own help text) is read line by
// line as it is stored, one line per CR LF, and drawn in the help window's
// own face: each line that holds " - " is a row of two columns, the key
// before it and what it does from the "-" on, and every row's second column
// starts at one place, right of the widest key (the blanks around the key
// are not drawn).  Lines without it (the heading, "In the dump window:")
// stand alone.  The other texts flow as the
// help window flows them (help_flow.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pm/types.h"

// Whether the help text with this id is drawn as a table of keys.
bool IsKeyTable(USHORT helpId);

struct KeyTableRow {
  std::string key;          // the first column, or the whole line
  std::string description;  // the second column; empty for a line alone
};

// The rows of a stored table text, one per line (empty lines included; the
// CR LF that ends the text makes no row of its own).
std::vector<KeyTableRow> KeyTableRows(const BYTE* text, ULONG size);

// The x, from the text's left edge, where the second column starts: the
// widest key (measured by `width`) and a gap of `gap`.
LONG DescriptionColumn(const std::vector<KeyTableRow>& rows, const std::function<LONG(const std::string&)>& width,
                       LONG gap);
