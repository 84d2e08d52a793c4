// Window position, size, z-order and visibility changes, and what they do
// to pixels: a resized or moved window keeps the pixels that
// WM_CALCVALIDRECTS says stay valid and only the uncovered parts are
// invalidated; what a window uncovers in its parent is invalidated there.
#pragma once

#include "platform/win/window.h"

namespace win {

// WinSetWindowPos for a window record; fromHost when the host window has
// already taken the new size or place (the user resized or moved it).
bool SetWindowPosition(Window& w, HWND behind, LONG x, LONG y, LONG cx, LONG cy, USHORT fs,
                       bool fromHost);

// The window's box on its top-level surface as laid out now.
display::Box SurfaceBoxOf(const Window& w);

// Hides a shown window's pixels: invalidates what it uncovers in its parent
// and forgets where its (and its descendants') pixels were.
void Uncover(Window& w);

// Inserts `w` into its parent's z-order (or the desktop's) behind
// `behind` (HWND_TOP, HWND_BOTTOM or a sibling).
void InsertInZOrder(Window& w, HWND behind);
void RemoveFromZOrder(Window& w);

}  // namespace win
