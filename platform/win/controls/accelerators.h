// Keyboard translation before dispatch: the accelerator table of the active
// frame, then the system keys (F1 for help, F10 and Alt for the action bar,
// Alt+F4 to close).  The message loop calls TranslateAccelerator for every
// WM_CHAR it takes from the queue; when it returns true the message has
// been turned into another one (WM_COMMAND, WM_HELP, ...) or consumed.
#pragma once

#include "pm/win.h"

namespace win {
bool TranslateAccelerator(HAB hab, QMSG& msg);
}
