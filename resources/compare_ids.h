// The ids of the comparison of two files: a range of their own (2050 and
// up), apart from the View pull-down's and the value inspector's.  As
// there, a command's help text has its id.
#pragma once

#include "pm/types.h"

// ---- Items of the "~View" pull-down and their keys (added to its table)
inline constexpr USHORT IDM_COMPARE = 2050;       // "~Compare With..."
inline constexpr USHORT IDM_ENDCOMPARE = 2051;    // "~End Comparison"
inline constexpr USHORT IDM_NEXTDIFF = 2052;      // F6
inline constexpr USHORT IDM_PREVDIFF = 2053;      // Shift+F6
inline constexpr USHORT IDM_COMPARECOLOR = 2054;  // "~Difference Colour..."

// ---- The second file's dump, a pane of the main frame
inline constexpr USHORT ID_COMPARE_PANE = 2060;
// The timer of the scan's slices (the client's).
inline constexpr USHORT ID_COMPARE_TIMER = 2061;
// The help text of the comparison and its keys.
inline constexpr USHORT ID_HELP_COMPARE = 2062;

// The Difference Colour dialog: the colour of the bytes that differ, one
// of the colour table's 16, as the Preferences dialog offers them.
inline constexpr USHORT IDD_COMPARECOLOR = 2070;
inline constexpr USHORT ID_COMPARECOLOR_NAME = 2071;  // the colour's name
inline constexpr USHORT ID_COMPARECOLOR_LIST = 2072;  // the 16 names
