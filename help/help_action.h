// HELP_ACTION: the window procedure of the help client window (class
// "Help"), exported.
#pragma once

#include "pm/os2.h"

MRESULT HELP_ACTION(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
