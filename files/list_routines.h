// List-box routines shared by the dialogs that list drives, directories,
// files and printers.
#pragma once

#include "pm/types.h"

// The text of the selected item of list id, at most length - 1 bytes and a
// NUL; FALSE when nothing is selected (buf is then left as it was).
BOOL QuerySelectedText(HWND dialog, USHORT id, char* buf, USHORT length);

// Inserts text where the list's ascending order puts it; returns the
// item's index, or LIT_MEMERROR when the list is full.
SHORT ListInsertSorted(HWND dialog, USHORT id, const char* text);

// Leaves no item of the list selected.
void ListDeselectAll(HWND dialog, USHORT id);

// Makes the list a stop of the Tab key, like the dialog's other controls
// (a template may leave its lists out of the Tab order).
void ListTakeTabStop(HWND dialog, USHORT id);
