// The system classes: the window classes that the window manager itself
// provides (WC_FRAME, WC_MENU, WC_SCROLLBAR, WC_BUTTON, ...) and those of its
// services (the message box client).  WinInitialize registers them.
#pragma once

#include "pm/win.h"

namespace win {
void RegisterSystemClasses(HAB hab);
}
