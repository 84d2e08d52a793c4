// Filling a box of a surface with one pixel value.  Each row is written
// only where an earlier fill of that value has not left it (the surface
// remembers one such run a row), so a window repainted whole writes its
// unchanged background beside the text no more.  Wide runs are written
// with streaming stores, which go to memory without reading the lines they
// replace first.
#pragma once

#include "platform/display/surface.h"

namespace display {

// Returns the smallest box holding every pixel it wrote (empty when the
// box already held the value throughout).
Box FillBox(Surface& surface, const Box& box, Pixel value);

}  // namespace display
