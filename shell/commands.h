// The commands of the action bar and the accelerator keys (WM_COMMAND).
#pragma once

#include "pm/types.h"

void RunCommand(HWND hwnd, USHORT command);
