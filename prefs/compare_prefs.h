// The comparison's colour, the fifth colour of the dump (the other four are
// ColorPrefs'): the bytes that differ between the two files compared are
// drawn in it.  Stored in the user profile under "Vexlor" / "Compare" as
// the text "difference=N", N a position in ColorTable; Pink without one.
#pragma once

#include <string>
#include <string_view>

#include "pm/types.h"

struct ComparePrefs {
  LONG difference = 6;  // Pink
};

inline constexpr char kComparePrefsKey[] = "Compare";

// The record of the profile's text; words it does not know, and a position
// outside the table, leave the default.
ComparePrefs ParseComparePrefs(std::string_view text);
std::string ComparePrefsText(const ComparePrefs& prefs);

ComparePrefs LoadComparePrefs(HAB hab);
BOOL SaveComparePrefs(HAB hab, const ComparePrefs& prefs);

// The PM colour of the record's position.
COLOR DifferenceColorOf(const ComparePrefs& prefs);
