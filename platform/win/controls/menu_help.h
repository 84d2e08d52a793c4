// Help from an active menu: the HK_HELP hook with HLPM_MENU.
#pragma once

#include "pm/types.h"

namespace controls {

// topic: the open pull-down's id (the action bar's when none is open);
// item: the highlighted item's id, 0xFFFF when none is highlighted.
void CallMenuHelp(USHORT topic, USHORT item);

}  // namespace controls
