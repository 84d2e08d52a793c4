// The value inspector: a pane of the main frame (ID_INSPECTOR, frame_panes.h)
// that shows what the bytes at the cursor mean, one row per type
// (value_inspector.h), in the dialog face.  It lies right of the dump when
// the frame is wide enough for the dump's line and the pane, else along
// the bottom above the status line, its rows then in as many columns as
// fit.  It repaints a row's value only when that value changed.
//
// Keys while it has the focus: Up and Down choose a row, Ctrl+Ins (the
// main window's copy key, which the client hands on) copies the row's
// value as text, Enter on an integer row puts the cursor at that
// offset (refused past the end as Go to Offset refuses it), Tab or
// Shift+Tab give the focus back to the dump.  F1 gives its help.
#pragma once

#include "engine/value_inspector.h"
#include "pm/types.h"

// Makes the pane in the frame, shown or hidden as the profile says, before
// the frame first shows (and before the status line, which lies below it).
HWND CreateInspector(HWND frame);

// After each message of the client: the rows follow the cursor, the
// selection, the file (fileChanged: its bytes may have changed) and the
// byte order.
void InspectorFollowsView(bool fileChanged);

void ShowInspector(bool shown);
void SetInspectorOrder(ByteOrder order);

// Tab in the dump: the focus goes to the shown inspector.  True when taken.
bool InspectorTakesTab(USHORT flags, USHORT vk);
// Ctrl+Ins (the main window's copy key) while the pane has the focus: its
// row's value is copied.  True when the pane took it.
bool InspectorTakesCopy();
