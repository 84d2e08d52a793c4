// Host window events: a close becomes WM_CLOSE, a resize or move by the
// user changes the window's size or place, an exposure presents again.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleHostEvent(const display::Event& event);
}  // namespace win
