// A colour drawn through a coverage mask: each pixel of the mask's box is
// blended towards the colour by its 8-bit coverage, over what the window
// shows there, clipped as every drawing call is.  What draws shapes of its
// own with smooth edges (the icons of message boxes) rasterises them into
// masks at the resolution it needs and draws them with this.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/surface.h"
#include "pm/types.h"

namespace gpi {

struct CoverageMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width x height, rows top-down
};

// Draws `color` through `mask` with its bottom-left corner at window
// coordinates (x, yBottom).  False for a stale handle or a PS without a
// window.
bool DrawCoverageMask(HPS hps, LONG x, LONG yBottom, const CoverageMask& mask, display::Pixel color);

}  // namespace gpi
