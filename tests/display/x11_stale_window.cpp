/*
 * Provokes X errors on short-lived connections; they reach whichever error handler the process has
 * installed, since Xlib keeps one for all connections.
 */
#include "tests/display/x11_stale_window.h"

#include <X11/Xlib.h>

namespace display {

bool SendToAWindowGoneSince() {
  ::Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return false;
  const Window gone = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(x, gone);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = gone;
  event.xclient.format = 32;
  // The server handles a connection's requests in order, so the window is already destroyed when
  // this one arrives.
  XSendEvent(x, gone, False, 0, &event);
  XSync(x, False);
  XCloseDisplay(x);
  return true;
}

bool AskForAnAtomThatIsNot() {
  ::Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return false;
  constexpr Atom kNoSuchAtom = 0x1FFFFFFF;
  char* name = XGetAtomName(x, kNoSuchAtom);
  if (name != nullptr) XFree(name);
  XSync(x, False);
  XCloseDisplay(x);
  return true;
}

void ResetXErrorHandler() { XSetErrorHandler(nullptr); }

}  // namespace display
