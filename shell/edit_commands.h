// The commands of the Edit pull-down and its keys, and its set-up: the
// pull-down (RT_MENU 1800) put on the action bar after "~File", its keys
// (RT_ACCELTABLE 1800) added to the main window's table.
#pragma once

#include "pm/types.h"

// The pull-down and its keys; before the font is set up.
void AddEditFeatures(HAB hab, HWND frame);

// Whether `command` is one of the Edit pull-down's.
bool IsEditCommand(USHORT command);
void RunEditCommand(HWND hwnd, USHORT command);

// WM_INITMENU of the Edit pull-down: its items are enabled only while a
// file is open.
void InitEditMenu(HWND frame);
