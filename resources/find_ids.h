// The ids of Find All, Find a value and the bookmarks: a range of their own
// (2150 and up), apart from the Edit pull-down's (edit_ids.h) and every id
// of iddef.h.  A command's or a window's help text has its id.
#pragma once

#include "pm/types.h"

// ---- The Find dialog's value and Find All (in dialog 1820) ------------------
inline constexpr USHORT ID_FIND_VALUE = 2150;      // the third kind, "~Value"
inline constexpr USHORT ID_FIND_SIZEGROUP = 2151;  // the "Value size" group box
inline constexpr USHORT ID_FIND_INT8 = 2152;       // the six sizes, in ValueKind's order
inline constexpr USHORT ID_FIND_INT16 = 2153;
inline constexpr USHORT ID_FIND_INT32 = 2154;
inline constexpr USHORT ID_FIND_INT64 = 2155;
inline constexpr USHORT ID_FIND_FLOAT32 = 2156;
inline constexpr USHORT ID_FIND_FLOAT64 = 2157;
inline constexpr USHORT ID_FIND_ORDER = 2158;  // "Order: little-endian", the inspector's
inline constexpr USHORT ID_FIND_ALL = 2159;    // the "Find ~All" button

// ---- Edit pull-down items and their keys (RT_ACCELTABLE 2160) ---------------
inline constexpr USHORT IDM_FINDALL = 2160;
inline constexpr USHORT IDM_BOOKMARK = 2161;
inline constexpr USHORT IDM_NEXTBOOKMARK = 2162;
inline constexpr USHORT IDM_PREVBOOKMARK = 2163;
inline constexpr USHORT IDM_BOOKMARKS = 2164;
inline constexpr USHORT ID_FIND_ACCELS = 2160;

// ---- The Find All results window ------------------------------------------------
inline constexpr USHORT ID_FINDALL_WINDOW = 2170;
inline constexpr USHORT ID_FINDALL_LIST = 2171;

// ---- The Bookmarks dialog (2180) ------------------------------------------------
inline constexpr USHORT IDD_BOOKMARKS = 2180;
inline constexpr USHORT ID_BOOKMARKS_LIST = 2181;
inline constexpr USHORT ID_BOOKMARKS_NAME = 2182;
inline constexpr USHORT ID_BOOKMARKS_GOTO = 2183;
inline constexpr USHORT ID_BOOKMARKS_RENAME = 2184;
inline constexpr USHORT ID_BOOKMARKS_REMOVE = 2185;
