// The help index: text 5 turned into list items, one per line that has a
// quoted description, each with the help id its name has in HelpNameTable.
#pragma once

#include <string>
#include <vector>

#include "help/help_name_table.h"
#include "pm/types.h"

struct HelpIndexEntry {
  std::string description;  // at most 99 bytes
  USHORT helpId;            // 0 when the name is in no table entry
};

// The entries of an index text of `size` bytes, in the order of its lines,
// their names looked up by `lookUp` (HelpNameTable's by default).
std::vector<HelpIndexEntry> ParseHelpIndex(const BYTE* text, ULONG size,
                                           USHORT (*lookUp)(const char*) = LookUpHelpName);

// Empties the help window's list and fills it from text 5, read into the
// help window's text slot (where it stays), then adds the entries of the
// additions' index (ID_HELP_MOREINDEX) after them and "Keys on Linux" last.
// When text 5 cannot be read the failure is reported and the list stays
// empty.
void FillHelpIndex();
