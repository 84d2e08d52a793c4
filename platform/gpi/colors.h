// The colour tables: the PM default colour table of indexes and the system
// colours, as RGB pixel values.
#pragma once

#include "platform/display/surface.h"
#include "pm/gpi.h"

namespace gpi {

// The RGB value of a default-table index (CLR_WHITE .. CLR_PALEGRAY, with
// CLR_DEFAULT and CLR_BACKGROUND meaning black text on white), or of a
// SYSCLR_ value.  `background` picks the meaning of CLR_DEFAULT.  Unknown
// indexes give black.
display::Pixel DefaultTableColor(COLOR index, bool background = false);

// True for the SYSCLR_ values that the window manager knows.
bool IsSystemColor(COLOR index);
display::Pixel SystemColor(COLOR index);

}  // namespace gpi
