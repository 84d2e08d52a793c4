// Binary layouts of the window manager's resources, as the program's
// resource tables store them and the window manager's loaders read them.
// All values are little-endian; texts are NUL-terminated, code page 850.
//
// Menu (RT_MENU):
//   USHORT cb        bytes of this menu template, header included
//   USHORT version   0
//   USHORT codepage  850
//   USHORT cItems    number of items that follow
//   then cItems items, each:
//     USHORT afStyle, USHORT afAttribute, USHORT id
//     the text and its NUL, unless afStyle marks a separator, a bitmap or
//     an owner-drawn item (MIS_SEPARATOR, MIS_BITMAP, MIS_OWNERDRAW): items
//     such as a MIS_HELP button carry a text without MIS_TEXT
//     a whole nested menu template (the pull-down) when afStyle has MIS_SUBMENU
//
// Accelerator table (RT_ACCELTABLE):
//   USHORT cAccel, USHORT codepage, then cAccel entries of
//   USHORT fs (AF_*), USHORT key, USHORT cmd
//
// String bundle (RT_STRING, bundle id = string id / 16 + 1):
//   USHORT codepage, then 16 strings, each a BYTE length (the NUL included)
//   followed by that many bytes (the text and its NUL)
//
// Icon (RT_POINTER) and bitmap (RT_BITMAP): the 1.x bitmap file format,
// a 14-byte file header ("IC" or "BM", ULONG cbSize, SHORT xHotspot,
// SHORT yHotspot, ULONG offBits), a 12-byte info header (ULONG cbFix = 12,
// USHORT cx, USHORT cy, USHORT cPlanes, USHORT cBitCount), a colour table of
// 3-byte entries (blue, green, red), then the rows bottom-up, each padded to
// a multiple of 4 bytes.  An icon's cy counts the AND mask and the XOR mask
// stacked (the AND mask first).
#pragma once

#include "pm/types.h"

inline constexpr USHORT MENU_TEMPLATE_VERSION = 0;
inline constexpr USHORT TEMPLATE_CODEPAGE = 850;

#pragma pack(push, 2)
struct ACCEL {
  USHORT fs;
  USHORT key;
  USHORT cmd;
};
struct ACCELTABLE {
  USHORT cAccel;
  USHORT codepage;
  ACCEL aaccel[1];
};
#pragma pack(pop)
using PACCEL = ACCEL*;
using PACCELTABLE = ACCELTABLE*;
