/*
 * Acts as a second X client: each call opens a connection that closes itself on return, and names
 * windows and atoms by ids that hold across the whole server.
 */
#include "tests/display/x11_requests.h"

#include <X11/Xlib.h>

namespace display {

namespace {

struct Connection {
  ::Display* x = XOpenDisplay(nullptr);
  ~Connection() {
    if (x != nullptr) XCloseDisplay(x);
  }
};

}  // namespace

bool AskForTheClipboardInto(unsigned long window, const std::string& property) {
  Connection c;
  if (c.x == nullptr) return false;
  XConvertSelection(c.x, XInternAtom(c.x, "CLIPBOARD", False), XInternAtom(c.x, "UTF8_STRING", False),
                    XInternAtom(c.x, property.c_str(), False), window, CurrentTime);
  // Sends the buffered request and waits until the server has handled it, but not for the
  // selection owner's answer.
  XSync(c.x, False);
  return true;
}

std::string PropertyType(unsigned long window, const std::string& property) {
  Connection c;
  if (c.x == nullptr) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A length of 0 fetches no data, yet the server still reports the type, or None when the
  // property is absent.
  XGetWindowProperty(c.x, window, XInternAtom(c.x, property.c_str(), False), 0, 0, False, AnyPropertyType, &type,
                     &format, &count, &after, &data);
  if (data != nullptr) XFree(data);
  if (type == None) return {};
  char* name = XGetAtomName(c.x, type);
  std::string out = name != nullptr ? name : "";
  if (name != nullptr) XFree(name);
  return out;
}

unsigned long TheRootWindow() {
  Connection c;
  return c.x != nullptr ? DefaultRootWindow(c.x) : 0;
}

}  // namespace display
