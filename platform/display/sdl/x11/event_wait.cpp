/*
 * Waits for one matching X event by alternating a search of Xlib's queue with a poll of the socket
 * until a deadline. ServerTime builds on this, causing a property change itself and reading the
 * time off its notification.
 */
#include "platform/display/sdl/x11/event_wait.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>

namespace display::sdl::x11 {

namespace {

using Wanted = std::function<bool(const XEvent&)>;

Bool Matches(::Display*, XEvent* event, XPointer wanted) {
  return (*reinterpret_cast<const Wanted*>(wanted))(*event) ? True : False;
}

}  // namespace

std::optional<XEvent> WaitForEvent(::Display* display, const Wanted& wanted, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  XFlush(display);
  for (;;) {
    XEvent event;
    if (XCheckIfEvent(display, &event, Matches, reinterpret_cast<XPointer>(const_cast<Wanted*>(&wanted))))
      return event;
    // Worked out anew on each pass, because unrelated events wake the poll too and must not extend
    // the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
}

Time ServerTime(::Display* display, ::Window window) {
  const Atom stamp = XInternAtom(display, "VEXLOR_TIMESTAMP", False);
  // Appending zero bytes leaves the value alone yet still produces a PropertyNotify.
  XChangeProperty(display, window, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
  const auto changed = WaitForEvent(
      display,
      [&](const XEvent& e) { return e.type == PropertyNotify && e.xproperty.window == window && e.xproperty.atom == stamp; },
      1000);
  return changed ? changed->xproperty.time : CurrentTime;
}

}  // namespace display::sdl::x11
