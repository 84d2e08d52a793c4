// X protocol errors that a desktop program outlives.  Xlib's default
// handler ends the process on any error; a window that went away between a
// request and its arrival at the server (a dialog just closed, a peer's
// window destroyed, a program that asked for the clipboard and left) is an
// ordinary race on X, not a reason to die, and neither is a request that
// another program's odd request led to.
#pragma once

#include <string>

namespace display::sdl {

// Installs a handler that passes over BadWindow and BadDrawable silently
// and every other error with a line on stderr (the first ten); it never
// ends the process.  Call before SDL opens the X display (SDL keeps the
// handler it finds and puts it back as it quits) and again after (SDL
// installs its own as it opens it).
void OutliveStaleWindowErrors();

// A connection that breaks (the X server went away) ends the program at
// once through `end` (which never returns) with a clear message, instead of
// Xlib's exit, whose exit handlers would take SDL down on the dead
// connection (where it spins or aborts).
void EndOnBrokenConnection(void (*end)(const std::string& message));

}  // namespace display::sdl
