// Selecting bytes: Shift with the cursor and paging keys (HandleKey moves
// the cursor; Shift keeps where the selection began), a drag or a
// Shift+click of the first mouse button; any move without Shift ends the
// selection.  Every change repaints the lines whose highlight changed and
// updates the status line.
#pragma once

#include <cstdint>

#include "engine/selection.h"
#include "pm/types.h"

// WM_CHAR while a file is open.
BOOL SelectingKey(HWND hwnd, USHORT flags, USHORT vk);
// WM_BUTTON1DOWN / WM_BUTTON1DBLCLK at (x, y) with the key flags of mp2;
// a press without Shift begins a drag.
void SelectingClick(HWND hwnd, SHORT x, SHORT y, USHORT keyFlags);
// WM_MOUSEMOVE during a drag; WM_BUTTON1UP ends it.
void SelectingDrag(HWND hwnd, SHORT x, SHORT y);
void EndDrag();

// Puts the cursor on `offset` with `selection`, scrolls it into view as
// the cursor keys do, and repaints the highlight that changed.
void PlaceCursor(HWND hwnd, uint64_t offset, const Selection& selection);
// Ends the selection (a new file, for one).
void ClearSelection(HWND hwnd);
