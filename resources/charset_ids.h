// The ids of the character sets' and byte classes' additions: a range of their own (2100 and
// up).  As elsewhere, a command's or a dialog's help text has its id.
#pragma once

#include "pm/types.h"

// "Character ~Set..." in the View pull-down, and its dialog (2110).
inline constexpr USHORT IDM_CHARSET = 2100;
inline constexpr USHORT IDD_CHARSET = 2110;
inline constexpr USHORT ID_CHARSET_LIST = 2111;

// The colouring by byte class: "Colour by Byte ~Class" and "Byte Class
// ~Colours..." in the View pull-down, and the colours' dialog (2120).
inline constexpr USHORT IDM_BYTECLASSES = 2101;
inline constexpr USHORT IDM_BYTECLASSCOLORS = 2102;
inline constexpr USHORT IDD_BYTECLASSES = 2120;
inline constexpr USHORT ID_BYTECLASS_LIST = 2121;
inline constexpr USHORT ID_BYTECLASS_COLORS = 2122;
