// Keyboard translation before dispatch: the accelerator table of the active
// frame, then the system keys (F1 for help, F10 and Alt for the action bar,
// Alt+F4 to close).  The message loop calls TranslateAccelerator for every
// WM_CHAR it takes from the queue; when it returns true the message has
// been turned into another one (WM_COMMAND, WM_HELP, ...) or, when it is
// still WM_CHAR, consumed.
//
// An accelerator becomes WM_COMMAND (mp1 = the command, mp2 =
// MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE)) for the active frame's client.
// F1 becomes WM_HELP for the focus window, which passes it up its chain.
// F10, Alt pressed and released alone, or Alt with an action-bar mnemonic
// enter the active frame's action bar; Alt+F4 becomes WM_CLOSE for the
// active frame.  While the action bar is in menu mode nothing is
// translated: the keys go to the menu.
#pragma once

#include "pm/win.h"

namespace win {
bool TranslateAccelerator(HAB hab, QMSG& msg);
}
