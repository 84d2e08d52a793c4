// The static control (WC_STATIC).
//
// SS_TEXT shows its window text with the DT_ flags carried in the low word
// of its style: DT_LEFT, DT_CENTER or DT_RIGHT across, DT_TOP, DT_VCENTER or
// DT_BOTTOM up and down, DT_WORDBREAK for a text folded at word boundaries
// into as many lines as fit, DT_MNEMONIC for a "~" letter shown underlined.
// SS_GROUPBOX is an etched frame with the text as its title in the top
// edge.  A static control is see-through: the controls it lies over (those
// a group box stands around, an entry field beside a label whose box is
// wider than its words) show and take the mouse through it, whatever the
// z-order.  Both are drawn in the dialog font on the dialog background, the
// text greyed while the control is disabled.  A static control takes no
// input: a click on it does nothing.
#pragma once

#include "pm/win.h"

namespace controls {

MRESULT StaticWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
