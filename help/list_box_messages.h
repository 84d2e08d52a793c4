// List-box messages and values the help window uses (until the window
// system's own declarations of the list box are in).
#pragma once

#include "pm/types.h"

inline constexpr USHORT LM_INSERTITEM = 0x0161;
inline constexpr USHORT LM_SELECTITEM = 0x0164;
inline constexpr USHORT LM_QUERYSELECTION = 0x0165;
inline constexpr USHORT LM_SETITEMHANDLE = 0x0169;
inline constexpr USHORT LM_QUERYITEMHANDLE = 0x016A;
inline constexpr USHORT LM_DELETEALL = 0x016E;
inline constexpr USHORT LM_QUERYITEMCOUNT = 0x0160;
inline constexpr USHORT LM_QUERYITEMTEXT = 0x0168;
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;
inline constexpr SHORT LIT_END = -1;
inline constexpr USHORT LN_ENTER = 5;
