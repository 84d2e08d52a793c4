// Waiting on SDL's X connection for one event of the program's own (the
// answer to a request it made), leaving every other event queued for SDL.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <optional>

namespace display::sdl::x11 {

// The first event that `wanted` matches, taken out of the queue; nothing
// when none came within `timeoutMs`.
std::optional<XEvent> WaitForEvent(::Display* display, const std::function<bool(const XEvent&)>& wanted,
                                   int timeoutMs);

// The X server's time now, from a property change on `window` (which
// must select PropertyChangeMask): the timestamp ICCCM asks a selection
// owner to claim with.
Time ServerTime(::Display* display, ::Window window);

}  // namespace display::sdl::x11
