// Where FCF_SHELLPOSITION puts a new frame: centred on the screen, wide
// enough for an 80-column line of an 8-point fixed-pitch font and a
// vertical scroll bar, and three fifths of the screen high; never larger
// than nine tenths of the screen.
#pragma once

#include "pm/types.h"

namespace controls {

struct FramePlacement {
  LONG x = 0;  // desktop coordinates, y up from the bottom of the screen
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
};

FramePlacement ShellPlacement(LONG screenWidth, LONG screenHeight, LONG dpiX, LONG scrollBarWidth);

}  // namespace controls
