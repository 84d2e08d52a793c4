// The check of a path name typed or chosen by the user, before its full name
// is built.
#pragma once

#include "pm/types.h"

inline constexpr SHORT kPathOk = 0;
inline constexpr SHORT kPathHiddenOrSystem = -1;
inline constexpr SHORT kPathDirectory = -4;
inline constexpr SHORT kPathEmpty = -5;

// Trims leading and trailing blanks (0x20 only) from name in place and
// upper-cases a leading drive letter; the rest keeps its case, since host
// names are case-sensitive.  Returns 0 for a file that may be shown, -1 for
// a hidden or system file, -4 for a name ending in "\", "/" or ":" or naming a
// directory, -5 for an empty name, or the error of DosQFileMode (2, 3, ...).
SHORT CheckPathName(char* name);
