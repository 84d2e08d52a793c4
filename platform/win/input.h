// Display events into window-manager messages: keys and text become WM_CHAR
// for the focus window, mouse events become mouse messages for the window
// under the pointer (or the capture window), and host window events become
// WM_CLOSE, resizes, moves and presents.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleDisplayEvent(const display::Event& event);
// Keyboard and mouse halves, in keyboard.cpp and mouse.cpp.
void HandleKeyEvent(const display::Event& event);
void HandleTextEvent(const display::Event& event);
void HandleMouseEvent(const display::Event& event);
// A wheel notch over a window with a scroll bar: line steps of that bar,
// in mouse.cpp.
void HandleWheelEvent(const display::Event& event);
// Host window events, in host_windows.cpp.
void HandleHostEvent(const display::Event& event);
}  // namespace win
