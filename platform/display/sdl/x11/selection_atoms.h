// The atoms of the selection protocols (ICCCM's selections and targets,
// XDND's messages), interned once on the connection that uses them.
#pragma once

#include <X11/Xlib.h>

namespace display::sdl::x11 {

struct SelectionAtoms {
  Atom clipboard, primary;
  Atom targets, timestamp, multiple, atomPair, incr, integer;
  Atom utf8String, string, text, textPlainUtf8, textPlain;
  Atom uriList;
  Atom xdndAware, xdndEnter, xdndPosition, xdndStatus, xdndLeave, xdndDrop, xdndFinished, xdndSelection,
      xdndTypeList, xdndActionCopy;

  static SelectionAtoms Intern(::Display* display);
};

}  // namespace display::sdl::x11
