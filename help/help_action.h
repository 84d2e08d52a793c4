// HELP_ACTION: the window procedure of the help client window (class
// "Help"), exported; and HELP_HOOK, the help hook for menus.
#pragma once

#include "pm/os2.h"

MRESULT HELP_ACTION(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The system calls it for F1 while a menu is active: with HLPM_MENU it shows
// the help text of the highlighted item, or of the pull-down when none is
// highlighted (idSubTopic 0xFFFF).  Other modes show nothing.
BOOL HELP_HOOK(HAB hab, SHORT sMode, USHORT idTopic, USHORT idSubTopic, PRECTL prcPosition);
