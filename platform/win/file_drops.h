// Files dropped on a top-level window become WM_DROPFILE for its client;
// a drop the host names no known window for goes to the active frame.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleDroppedFile(const display::Event& event);
}  // namespace win
