// The entry field control (WC_ENTRYFIELD): one line of editable text.
//
// Keys: characters are typed at the cursor, replacing the selection; Left,
// Right, Home and End move the cursor, with Shift they extend the
// selection; Backspace and Delete remove the selection or one character.
// Shift+Delete, Ctrl+Insert and Shift+Insert (and Ctrl+X, Ctrl+C, Ctrl+V)
// cut, copy and paste through the host's clipboard.  Other keys (Tab,
// Enter, Esc, Up, Down, Alt combinations) go on to the owner.  The first
// mouse button places the cursor, with Shift extends the selection and
// selects while it is dragged (the pointer captured); a double click
// selects a word.
//
// A text that would grow past the text limit (EM_SETTEXTLIMIT, 32 bytes
// unless set) takes nothing and sounds WinAlarm(WA_WARNING); a paste takes
// the part that fits.  The window text is the field's text:
// WinQueryWindowText reads it, WinSetWindowText replaces it (cut to the
// limit) with the cursor at its start.  The owner gets WM_CONTROL with
// mp1 = MPFROM2SHORT(id, EN_SETFOCUS / EN_KILLFOCUS / EN_CHANGE /
// EN_SCROLL) and mp2 = the field.  While it has the focus a text cursor
// blinks at SV_CURSORRATE.  ES_MARGIN draws a border with a margin inside;
// ES_AUTOSCROLL scrolls the text just enough to keep the cursor in view,
// without it the text scrolls by a third of the field's width.
#pragma once

#include "pm/win.h"

namespace controls {

MRESULT EntryFieldWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The timer of the blinking text cursor (WM_TIMER mp1).
inline constexpr USHORT kCursorBlinkTimer = 0x7F02;

}  // namespace controls
