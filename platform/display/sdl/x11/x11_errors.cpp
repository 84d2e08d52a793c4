#include "platform/display/sdl/x11/x11_errors.h"

#include <X11/Xlib.h>

#include <string>

namespace display::sdl {

namespace {

// Xlib keeps one handler per process: the one found at installation, to
// pass other errors on to.
XErrorHandler previousHandler = nullptr;

int PassOverStaleWindows(Display* display, XErrorEvent* event) {
  if (event->error_code == BadWindow || event->error_code == BadDrawable) return 0;
  return previousHandler != nullptr ? previousHandler(display, event) : 0;
}

// What ends the process when the connection breaks; it does not return.
void (*endProgram)(const std::string& message) = nullptr;

int EndForBrokenConnection(Display* display) {
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  endProgram(std::string("vexlor: the connection to the X display ") + (name != nullptr ? name : "") +
             " was lost; the program ends.");
  return 0;  // not reached
}

}  // namespace

void EndOnBrokenConnection(void (*end)(const std::string& message)) {
  endProgram = end;
  XSetIOErrorHandler(EndForBrokenConnection);
}

void OutliveStaleWindowErrors() {
  const XErrorHandler before = XSetErrorHandler(PassOverStaleWindows);
  if (before != PassOverStaleWindows) previousHandler = before;
}

}  // namespace display::sdl
