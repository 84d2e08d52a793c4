// Where a presentation space draws: a host surface, the clip boxes that
// drawing may touch, and the place of the window on that surface.  Window
// coordinates (y up from the window's bottom edge) become surface
// coordinates (y down) only through ToSurface.
#pragma once

#include <vector>

#include "platform/display/surface.h"
#include "pm/types.h"

namespace gpi {

struct DrawTarget {
  display::Surface* surface = nullptr;
  // The boxes that drawing may touch, in surface coordinates, not
  // overlapping: the window's visible area, cut further to the update
  // region while painting.
  std::vector<display::Box> clip;
  // Surface column of the window's left edge and surface row just below
  // the window's bottom edge.
  int originX = 0;
  int originBottom = 0;
  // Grows to cover every pixel that drawing changed, for presenting.
  display::Box touched;

  // A window rectangle as a surface box.
  display::Box ToSurface(const RECTL& r) const {
    return {originX + r.xLeft, originBottom - r.yTop, originX + r.xRight, originBottom - r.yBottom};
  }
  // The surface column of window x and the surface row of the pixel row
  // whose bottom edge is window y.
  int SurfaceX(LONG x) const { return originX + x; }
  int SurfaceRow(LONG y) const { return originBottom - 1 - y; }

  void Touch(const display::Box& b) { touched = touched.Union(b); }
};

}  // namespace gpi
