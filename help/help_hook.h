// HELP_HOOK: the help hook (HK_HELP) of the program's queue, exported.
#pragma once

#include "pm/os2.h"

// The system calls it for F1 while a menu is active: with HLPM_MENU it shows
// the help text of the highlighted item, or of the pull-down when none is
// highlighted (idSubTopic 0xFFFF), since menu ids are help ids.  Other
// modes show nothing and answer the mode itself (nonzero).
BOOL HELP_HOOK(HAB hab, SHORT sMode, USHORT idTopic, USHORT idSubTopic, PRECTL prcPosition);
