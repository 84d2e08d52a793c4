// The Preferences dialog (template 52, "Preferred Colors"): gives each of
// the dump's four elements one colour of ColorTable.  Picks go into
// colorPrefs at once; cancelling puts back what the record held at open.
// Ends with TRUE when the picks are kept, FALSE when cancelled.
#pragma once

#include "pm/win.h"
#include "prefs/color_prefs.h"

MRESULT COLOR_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The elements the list edits, numbered in the order of the record's fields.
inline constexpr USHORT kElementBackground = 0;
inline constexpr USHORT kElementPrintable = 1;
inline constexpr USHORT kElementNonPrintable = 2;
inline constexpr USHORT kElementAddresses = 3;

// The dialog's state, one dialog at a time: the record as it was at open,
// and the element the list edits.
extern ColorPrefs savedPrefs;
extern USHORT currentElement;
