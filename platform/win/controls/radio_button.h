// The radio button (WC_BUTTON with BS_RADIOBUTTON or BS_AUTORADIOBUTTON):
// a round mark, filled while the button is checked, and its text beside it.
//
// Releasing the first mouse button over it, or Space released while it has
// the focus (or BM_CLICK), sends WM_CONTROL with mp1 = MPFROM2SHORT(id,
// BN_CLICKED) and mp2 = the button to its owner; a double click sends
// BN_DBLCLICKED.  A BS_AUTORADIOBUTTON checks itself first and unchecks the
// other radio buttons of its group: the siblings from the nearest one at or
// before it that has WS_GROUP up to the next one that has WS_GROUP, in the
// order QW_NEXT walks (a dialog's template order).  A BS_RADIOBUTTON leaves
// its check to the owner.  BM_SETCHECK sets the check of this button only
// and returns the previous one; BM_QUERYCHECK returns it; BM_QUERYCHECKINDEX
// returns the place of the checked radio button among those of the group,
// or -1 when none is checked.
#pragma once

#include "pm/win.h"

namespace controls {

bool IsRadioButtonStyle(ULONG style);
MRESULT RadioButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
