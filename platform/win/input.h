// Display events into window-manager messages: keys and text become WM_CHAR
// for the focus window, mouse events become mouse messages for the window
// under the pointer (or the capture window), and host window events become
// WM_CLOSE, resizes, moves and presents.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleDisplayEvent(const display::Event& event);
}  // namespace win
