// The ids of the character sets' additions: a range of their own (2100 and
// up).  As elsewhere, a command's or a dialog's help text has its id.
#pragma once

#include "pm/types.h"

// "Character ~Set..." in the View pull-down, and its dialog (2110).
inline constexpr USHORT IDM_CHARSET = 2100;
inline constexpr USHORT IDD_CHARSET = 2110;
inline constexpr USHORT ID_CHARSET_LIST = 2111;
