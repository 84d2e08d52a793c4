// Requests the X server refuses (to a window destroyed just before, of an
// atom that is not), each on a connection of its own (kept apart from the
// display code: Xlib's macros clash with its names).
#pragma once

namespace display {

// Creates a window, destroys it, sends it an event and waits for the
// server's answer; false when no X display could be opened.
bool SendToAWindowGoneSince();

// Asks the name of an atom that does not exist (BadAtom, an error the
// display's handler knows nothing of) and waits for the server's answer;
// false when no X display could be opened.
bool AskForAnAtomThatIsNot();

// Puts Xlib's own error handler (which ends the process) back.
void ResetXErrorHandler();

}  // namespace display
