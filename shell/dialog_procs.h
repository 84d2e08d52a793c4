// The dialog procedures the client window runs its dialogs with, exported
// entry points of the program.  Each belongs to its dialog's code.
#pragma once

#include "files/open_dlg.h"
#include "help/about_dlg.h"
#include "pm/win.h"
#include "prefs/color_dlg.h"
#include "print/print_dialog.h"

// Whether a dialog's result says it did its work (a file opened, colours
// accepted): nonzero, and not DID_ERROR, which WinDlgBox gives when the
// dialog could not be shown at all.
inline bool DialogSucceeded(USHORT result) { return result != 0 && result != DID_ERROR; }
