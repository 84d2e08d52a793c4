// The help hook (HK_HELP) of the one message queue.
#pragma once

#include "pm/win.h"

namespace win {
// Calls the installed help hooks, the latest first, until one returns
// TRUE.  False when none is installed or none took the request.
bool CallHelpHook(SHORT mode, USHORT topic, USHORT subTopic);
}  // namespace win
