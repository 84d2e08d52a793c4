/*
 * Passes both ids on to the help hook unchanged, with HLPM_MENU as the mode.
 */
#include "platform/win/controls/menu_help.h"

#include "platform/win/hooks.h"
#include "pm/win.h"

namespace controls {

void CallMenuHelp(USHORT topic, USHORT item) { win::CallHelpHook(HLPM_MENU, topic, item); }

}  // namespace controls
