// Where windows are: positions in their top-level window, visible areas,
// the window under a point, and the one place where the y-up coordinates of
// the window manager meet the y-down surfaces of the host windows.
//
// "Top coordinates" are the coordinates of a window's top-level window:
// pixels, y up from the top-level window's bottom edge.
#pragma once

#include "platform/display/surface.h"
#include "platform/win/region.h"
#include "platform/win/window.h"

namespace win {

// The top-level window that holds `w` (itself when top-level); null for an
// object window or one whose chain is broken.
Window* TopLevelOf(const Window& w);
// The window's bottom-left corner in top coordinates.
POINTL OriginInTop(const Window& w);
// The window's rectangle in top coordinates.
RECTL RectInTop(const Window& w);
// The window's bottom-left corner on the screen (desktop coordinates, y up).
POINTL OriginOnScreen(const Window& w);
// True when the window and all its ancestors are visible and have updates
// enabled, and its top-level window has a host window.
bool IsShowing(const Window& w);
// The part of the window that can be seen, in top coordinates: its own
// rectangle cut by its ancestors', minus its visible children and the
// visible siblings above it and above each ancestor.  See-through windows
// stack below the others, and among themselves in reverse z-order.
// With cutChildren false, the children's parts stay in.
Region VisibleInTop(const Window& w, bool cutChildren = true);
// Makes a window see-through (Window::seeThrough) or not.
void SetSeeThrough(HWND hwnd, bool seeThrough);
// The same in the window's own coordinates.
Region VisibleInWindow(const Window& w);

// Surface box of a rectangle in top coordinates, for a top-level window of
// the given height.
display::Box TopToSurface(const RECTL& r, LONG topHeight);
RECTL SurfaceToTop(const display::Box& b, LONG topHeight);

// The deepest visible window under a point of a top-level window (top
// coordinates); the top-level window itself when no child is there.
Window* WindowAtPoint(Window& top, POINTL pt);

}  // namespace win
