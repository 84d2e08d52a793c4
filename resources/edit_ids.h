// The ids of the Edit pull-down, its dialogs and help texts, and of the
// status line: a range of their own (1800 and up), apart from every id of
// iddef.h.  As there, a command's or a dialog's help text has its id.
#pragma once

#include "pm/types.h"

// ---- The "~Edit" pull-down (RT_MENU 1800) and its keys (RT_ACCELTABLE 1800)
inline constexpr USHORT IDM_EDIT = 1800;
inline constexpr USHORT IDM_COPYHEX = 1801;
inline constexpr USHORT IDM_COPYTEXT = 1802;
inline constexpr USHORT IDM_FIND = 1803;
inline constexpr USHORT IDM_FINDNEXT = 1804;
inline constexpr USHORT IDM_FINDPREV = 1805;
inline constexpr USHORT IDM_GOTO = 1806;
inline constexpr USHORT ID_EDIT_ACCELS = 1800;

// ---- Help texts that are only help ------------------------------------------
inline constexpr USHORT ID_HELP_SELECTING = 1807;  // selecting, the status line
// The index of the additions' texts, listed after the entries of text 5.
inline constexpr USHORT ID_HELP_MOREINDEX = 1899;

// ---- Go to Offset dialog (1810) -------------------------------------------------
inline constexpr USHORT IDD_GOTO = 1810;
inline constexpr USHORT ID_GOTO_OFFSET = 1811;

// ---- Find dialog (1820) ----------------------------------------------------
inline constexpr USHORT IDD_FIND = 1820;
inline constexpr USHORT ID_FIND_PATTERN = 1821;
inline constexpr USHORT ID_FIND_TEXT = 1822;
inline constexpr USHORT ID_FIND_HEX = 1823;
inline constexpr USHORT ID_FIND_CASE = 1824;
inline constexpr USHORT ID_FIND_FORWARD = 1825;
inline constexpr USHORT ID_FIND_BACKWARD = 1826;

// ---- The status line and the search's timer ------------------------------------
inline constexpr USHORT ID_SEARCH_TIMER = 1830;
inline constexpr USHORT ID_STATUSLINE = 1831;  // the status line's window
