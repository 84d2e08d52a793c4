// Display events with one event of look-ahead, so that a key and the text
// it typed can become one WM_CHAR.
#pragma once

#include "platform/display/display.h"

namespace win {
// The next display event, waiting at most timeoutMs (-1: no limit).
bool PollEvent(display::Event& event, int timeoutMs);
// The same for input on its way while a paint is held for it
// (Display::WaitForInput).
bool PollInput(display::Event& event, int timeoutMs);
// Puts one event back to be returned by the next PollEvent.
void UngetEvent(const display::Event& event);
// Forgets any event held back (at WinTerminate).
void ResetEvents();
}  // namespace win
