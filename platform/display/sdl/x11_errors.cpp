#include "platform/display/sdl/x11_errors.h"

#include <X11/Xlib.h>

namespace display::sdl {

namespace {

// Xlib keeps one handler per process: the one found at installation, to
// pass other errors on to.
XErrorHandler previousHandler = nullptr;

int PassOverStaleWindows(Display* display, XErrorEvent* event) {
  if (event->error_code == BadWindow || event->error_code == BadDrawable) return 0;
  return previousHandler != nullptr ? previousHandler(display, event) : 0;
}

}  // namespace

void OutliveStaleWindowErrors() {
  const XErrorHandler before = XSetErrorHandler(PassOverStaleWindows);
  if (before != PassOverStaleWindows) previousHandler = before;
}

}  // namespace display::sdl
