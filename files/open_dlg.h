// The Open File dialog (template 90): walks the drives and directories by
// making them current, and opens the chosen or typed file for the dump.
// Ends with TRUE when a file was opened, FALSE when cancelled.
#pragma once

#include "pm/win.h"

MRESULT OPEN_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The same dialog in the mode that picks a file without opening it, titled
// with the text its creation parameter points to: OK ends it with TRUE and
// the name (verbatim for a listed name, as Open File opens it) in its name
// field, for its caller (WinLoadDlg, WinProcessDlg) to read before it
// destroys the dialog.
MRESULT PICK_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
