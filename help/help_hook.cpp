/*
 * Answers F1 in a menu by handing one topic id to ShowHelp.
 */
#include "help/help_hook.h"

#include "help/help_window.h"

BOOL HELP_HOOK(HAB, SHORT sMode, USHORT idTopic, USHORT idSubTopic, PRECTL) {
  if (sMode != HLPM_MENU) return sMode;
  return ShowHelp(static_cast<SHORT>(idSubTopic == 0xFFFF ? idTopic : idSubTopic));
}
