#include "platform/display/sdl/x11/x11_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <string>

namespace display::sdl {

namespace {

// Every other error is told on stderr (the first few of them), and the
// program goes on: Xlib's own handler, and SDL's in front of it, would end
// the process through exit(), whose handlers take SDL down by talking to
// the server again in the middle of its error.
int PassOverErrors(Display* display, XErrorEvent* event) {
  if (event->error_code == BadWindow || event->error_code == BadDrawable) return 0;
  constexpr int kToldAtMost = 10;
  static int told = 0;
  if (told >= kToldAtMost) return 0;
  ++told;
  char text[160] = "";
  XGetErrorText(display, event->error_code, text, sizeof text);
  const std::string line = "vexlor: the X server refused a request (" + std::string(text) + ", request " +
                           std::to_string(event->request_code) + "." + std::to_string(event->minor_code) +
                           "); the program goes on.\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  return 0;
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

void OutliveStaleWindowErrors() { XSetErrorHandler(PassOverErrors); }

}  // namespace display::sdl
