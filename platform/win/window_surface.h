// The pixels of a window: the draw target of a window inside its top-level
// window's surface, and presenting what changed.
#pragma once

#include <vector>

#include "platform/gpi/draw_target.h"
#include "platform/win/window.h"

namespace win {

// Fills `target` for drawing into window `w`: the top-level surface, the
// window's origin on it, and the clip (the visible area, cut to `paintClip`
// when given, in window coordinates).  False when the window has no
// top-level host window.
bool WindowDrawTarget(const Window& w, const std::vector<RECTL>* paintClip, gpi::DrawTarget& target);

// Shows a changed surface box of the top-level window that holds `w`.
void PresentWindow(const Window& w, const display::Box& box);

// Gives the presentation spaces their way to the windows' pixels and device
// contexts (gpi::WindowPort).
void InstallGpiWindowPort();

}  // namespace win
