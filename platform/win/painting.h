// Update regions: what is to be repainted at the next WM_PAINT.
#pragma once

#include "platform/win/region.h"
#include "platform/win/window.h"

namespace win {

// Adds an area (window coordinates) to the window's update region, and to
// its children's where includeChildren.  Windows that are not shown take
// nothing: showing a window invalidates it whole.
void InvalidateArea(Window& w, const Region& area, bool includeChildren);
void InvalidateWhole(Window& w, bool includeChildren);
void ValidateArea(Window& w, const Region& area, bool includeChildren);
// Sends WM_PAINT at once to the window and its descendants that have an
// update region.
void PaintNow(Window& w);

}  // namespace win
