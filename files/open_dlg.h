// The Open File dialog (template 90): walks the drives and directories by
// making them current, and opens the chosen or typed file for the dump.
// Ends with TRUE when a file was opened, FALSE when cancelled.
#pragma once

#include "pm/win.h"

MRESULT OPEN_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
