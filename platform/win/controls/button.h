// The button control (WC_BUTTON).  BS_RADIOBUTTON and BS_AUTORADIOBUTTON
// are radio buttons (radio_button.h), BS_CHECKBOX and BS_AUTOCHECKBOX check
// boxes (check_box.h); every other style is a push button.
//
// A push button's text is centred; pressing shows it sunken.  Releasing the
// first mouse button over it, Space released or Enter pressed while it has
// the focus, or BM_CLICK, posts WM_COMMAND (mp1 = its id, mp2 =
// MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE)) to its owner.  A BS_DEFAULT
// button, the one the dialog manager presses for Enter, has a heavier
// border.
#pragma once

#include "pm/win.h"

namespace controls {

MRESULT ButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
