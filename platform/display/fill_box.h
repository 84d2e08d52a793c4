// Filling a box of a surface with one pixel value.  Wide boxes are written
// with streaming stores, which go to memory without reading the lines they
// replace first: a fill over part of every row of a large window (beside
// the text) then costs what a fill of whole rows does.
#pragma once

#include "platform/display/surface.h"

namespace display {

void FillBox(Surface& surface, const Box& box, Pixel value);

}  // namespace display
