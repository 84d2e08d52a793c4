// Mouse events into mouse messages for the window under the pointer (or
// the capture window), and wheel notches into scroll bar steps.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleMouseEvent(const display::Event& event);
// A wheel notch over a window with a scroll bar: line steps of that bar.
void HandleWheelEvent(const display::Event& event);
}  // namespace win
