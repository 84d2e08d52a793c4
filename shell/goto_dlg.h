// The Go to Offset dialog (1810): its entry field starts with the cursor's
// offset in hex, selected; Enter takes an offset (engine/offset_entry.h)
// into editState.gotoOffset and ends the dialog with TRUE, or keeps it
// open with a message that says what is wrong.
#pragma once

#include "pm/win.h"

MRESULT GOTO_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
