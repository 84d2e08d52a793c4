// Files dropped on a top-level window become WM_DROPFILE for its client.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleDroppedFile(const display::Event& event);
}  // namespace win
