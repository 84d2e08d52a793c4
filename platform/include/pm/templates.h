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
// Dialog (RT_DIALOG):
//   USHORT cb        bytes of this dialog template, header included
//   USHORT version   0
//   USHORT codepage  850
//   USHORT cItems    number of items that follow, the frame included
//   then cItems items.  The first is the dialog's frame; the others are its
//   controls in template order, which is the order of creation and of
//   tabbing.  Each item:
//     USHORT cChildren      items that follow as this item's children: the
//                           frame's count of controls (cItems - 1); 0 for a
//                           control
//     USHORT idClass        the low word of a WC_ class (WC_BUTTON is
//                           0xFFFF0003: 3), or 0 when a class name follows
//     the class name and its NUL, only when idClass is 0
//     ULONG  flStyle        WS_ styles and the class's own (FS_ for the
//                           frame; SS_, BS_, ES_, LS_ for controls)
//     ULONG  flCreateFlags  the frame's FCF_ flags; 0 for a control
//     SHORT  x, y, cx, cy   dialog units; (x, y) is the lower-left corner,
//                           y counted upward.  The frame's position is
//                           relative to the owner's lower-left corner (the
//                           screen's with FS_SCREENALIGN), a control's to
//                           the dialog's
//     USHORT id             DLGT_NOID (0xFFFF) for a control without an id
//     the text and its NUL  the frame's title or the control's text; a
//                           lone NUL when there is none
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
inline constexpr USHORT DIALOG_TEMPLATE_VERSION = 0;
// A dialog item's idClass when the class is given by name.
inline constexpr USHORT DLGT_CLASSNAME = 0;
// A dialog item's id when the control has none of its own.
inline constexpr USHORT DLGT_NOID = 0xFFFF;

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
