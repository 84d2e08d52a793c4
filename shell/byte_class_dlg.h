// The Byte Class Colours dialog (2120): a list of the byte classes and a
// list of the 16 colours; choosing a class shows its colour, choosing a
// colour gives it to the class.  Each class's colour is kept with its list
// item until the dialog ends.
#pragma once

#include "pm/types.h"
#include "prefs/byte_class_prefs.h"

MRESULT BYTECLASS_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Runs the dialog over `owner` on the colours of `prefs`; OK gives them
// back changed (TRUE), Esc leaves them (FALSE).
BOOL ChooseByteClassColors(HWND owner, ByteClassPrefs& prefs);
