// The commands of the View pull-down and its keys, and its set-up: the
// pull-down (RT_MENU 2000) put on the action bar after "~Edit", its keys
// (RT_ACCELTABLE 2000) added to the main window's table.
#pragma once

#include "pm/types.h"

// The pull-down and its keys; after the Edit pull-down's.
void AddViewFeatures(HAB hab, HWND frame);

bool IsViewCommand(USHORT command);
void RunViewCommand(USHORT command);

// WM_INITMENU of the View pull-down: the check marks of what is chosen.
void InitViewMenu(HWND frame);
