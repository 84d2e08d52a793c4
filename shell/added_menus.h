// Pull-downs and keys the additions put on the main window: a pull-down
// template loaded and inserted on the action bar after a given item, and a
// key table appended to the frame's own.
#pragma once

#include "pm/types.h"

// Loads RT_MENU `menuId` and inserts it after the action-bar item `afterId`
// with the text `text`.
void InsertPulldown(HWND frame, USHORT menuId, USHORT afterId, const char* text);
// The frame's accelerator table followed by the entries of table `tableId`.
void AddAcceleratorEntries(HAB hab, HWND frame, USHORT tableId);
// Sets or clears an item's attribute (MIA_DISABLED, MIA_CHECKED).
void SetItemAttribute(HWND frame, USHORT id, USHORT attribute, bool on);
