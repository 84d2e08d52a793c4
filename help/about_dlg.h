// The About dialog (template 50): names the program and its version.  OK,
// Enter and Esc all end it with TRUE.
#pragma once

#include "pm/win.h"

MRESULT ABOUT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
