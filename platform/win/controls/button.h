// The push button control (WC_BUTTON with BS_PUSHBUTTON, BS_DEFAULT).
//
// Its text is centred; pressing shows it sunken.  Releasing the first mouse
// button over it, Space released or Enter pressed while it has the focus,
// posts WM_COMMAND (mp1 = its id, mp2 = MPFROM2SHORT(CMDSRC_PUSHBUTTON,
// FALSE)) to its owner.  A BS_DEFAULT button has a heavier border.
#pragma once

#include "pm/win.h"

namespace controls {

MRESULT ButtonWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
