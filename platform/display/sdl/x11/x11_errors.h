// X protocol errors that a desktop program outlives.  Xlib's default
// handler ends the process on any error; a window that went away between a
// request and its arrival at the server (a dialog just closed, a peer's
// window destroyed) is an ordinary race on X, not a reason to die.
#pragma once

#include <string>

namespace display::sdl {

// Installs a handler that passes over BadWindow and BadDrawable and hands
// every other error to the handler that was there before.  Call after the
// X display is open.
void OutliveStaleWindowErrors();

// A connection that breaks (the X server went away) ends the program at
// once through `end` (which never returns) with a clear message, instead of
// Xlib's exit, whose exit handlers would take SDL down on the dead
// connection (where it spins or aborts).
void EndOnBrokenConnection(void (*end)(const std::string& message));

}  // namespace display::sdl
