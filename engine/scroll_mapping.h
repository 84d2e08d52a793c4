// How the 16-bit vertical scroll bar stands for the lines of a file of any
// size.  While the top line can range over 0..32767 at most, the bar's
// position is the top line itself.  Beyond that the bar's range is fixed at
// 0..32767 and positions are scaled onto the lines: position 0 is line 0,
// position 32767 the last top line, and every position in between the line
// nearest to its share of the range.  Arrows and pages move the view by
// lines, never by bar units, so every line can be reached.
#pragma once

#include <cstdint>

#include "pm/types.h"

inline constexpr int64_t kScrollUnits = 32767;

// The bar's upper limit for top lines 0..topMax (topMax >= 0).
SHORT ScrollMaxFor(int64_t topMax);

// The bar position that shows top line `line` (clamped to 0..topMax).
SHORT ScrollPosFor(int64_t line, int64_t topMax);

// The top line that bar position `pos` stands for (pos clamped to the bar).
int64_t LineForScrollPos(SHORT pos, int64_t topMax);
