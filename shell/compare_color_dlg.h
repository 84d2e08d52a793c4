// The Difference Colour dialog (2070): the colour of the bytes that differ
// between two files compared.  A list of the 16 colours of the colour
// table, in table order, and the name of the colour chosen beside it; a
// pick shows its name at once, and the dumps take the colour only when the
// dialog ends with OK.
#pragma once

#include "pm/types.h"
#include "prefs/compare_prefs.h"

MRESULT COMPARECOLOR_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Runs the dialog over `owner` on the colour of `prefs`; OK gives it back
// changed (TRUE), Esc leaves it (FALSE).
BOOL ChooseDifferenceColor(HWND owner, ComparePrefs& prefs);
