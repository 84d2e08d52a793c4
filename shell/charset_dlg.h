// The Character Set dialog (2110): the list of sets with the one in use
// selected; OK, Enter or a double click chooses the selected set.
#pragma once

#include "pm/types.h"

MRESULT CHARSET_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
