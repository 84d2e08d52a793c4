// Moving the byte cursor with the cursor and paging keys and with the first
// mouse button; after a key has moved it, the view scrolls just far enough
// to show it again.
#pragma once

#include <cstdint>

#include "pm/types.h"

// WM_CHAR while a file is open: the key flags and the virtual key.  FALSE
// for a key release; TRUE for everything else (taken, whether or not it did
// anything).
BOOL HandleKey(HWND hwnd, USHORT flags, USHORT vk);
// WM_BUTTON1DOWN / WM_BUTTON1DBLCLK at window point (x, y).
void HandleClick(HWND hwnd, SHORT x, SHORT y);
// Scrolls by whole cells and lines until the cursor's hex cells are wholly
// visible.
void ScrollToCursor(HWND hwnd);
// The same, then down until the lines from the cursor's to lastLine are in
// view too, as far as they fit (a match that runs onto the next lines).
void ScrollToCursorAndLine(HWND hwnd, int64_t lastLine);
