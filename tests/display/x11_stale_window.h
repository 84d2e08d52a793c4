// A request to an X window destroyed just before, on a connection of its
// own (kept apart from the display code: Xlib's macros clash with its names).
#pragma once

namespace display {

// Creates a window, destroys it, sends it an event and waits for the
// server's answer; false when no X display could be opened.
bool SendToAWindowGoneSince();

// Puts Xlib's own error handler (which ends the process) back.
void ResetXErrorHandler();

}  // namespace display
