// The dialog procedures the client window runs its dialogs with, exported
// entry points of the program.  Each belongs to its dialog's code (the Open
// File, About, Preferences and Print dialogs).
#pragma once

#include "pm/win.h"

MRESULT OPEN_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT ABOUT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT COLOR_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT PRINT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Whether a dialog's result says it did its work (a file opened, colours
// accepted): nonzero, and not DID_ERROR, which WinDlgBox gives when the
// dialog could not be shown at all.
inline bool DialogSucceeded(USHORT result) { return result != 0 && result != DID_ERROR; }
