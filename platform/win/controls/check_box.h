// The check box (WC_BUTTON with BS_CHECKBOX or BS_AUTOCHECKBOX): a square
// mark, ticked while the box is checked, and its text beside it.
//
// Releasing the first mouse button over it, or Space released while it has
// the focus (or BM_CLICK), sends WM_CONTROL with mp1 = MPFROM2SHORT(id,
// BN_CLICKED) and mp2 = the box to its owner; a double click sends
// BN_DBLCLICKED.  A BS_AUTOCHECKBOX toggles its check first; a BS_CHECKBOX
// leaves its check to the owner.  BM_SETCHECK sets the check (0 or 1) and
// returns the previous one; BM_QUERYCHECK returns it.
#pragma once

#include "pm/win.h"

namespace controls {

bool IsCheckBoxStyle(ULONG style);
MRESULT CheckBoxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
