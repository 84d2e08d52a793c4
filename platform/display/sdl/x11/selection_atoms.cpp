#include "platform/display/sdl/x11/selection_atoms.h"

#include <X11/Xatom.h>

namespace display::sdl::x11 {

SelectionAtoms SelectionAtoms::Intern(::Display* display) {
  const char* names[] = {"CLIPBOARD",     "TARGETS",       "TIMESTAMP",    "MULTIPLE",
                         "ATOM_PAIR",     "INCR",          "UTF8_STRING",  "TEXT",
                         "text/plain;charset=utf-8",       "text/plain",   "text/uri-list",
                         "XdndAware",     "XdndEnter",     "XdndPosition", "XdndStatus",
                         "XdndLeave",     "XdndDrop",      "XdndFinished", "XdndSelection",
                         "XdndTypeList",  "XdndActionCopy"};
  constexpr int kCount = sizeof names / sizeof names[0];
  Atom a[kCount] = {};
  XInternAtoms(display, const_cast<char**>(names), kCount, False, a);
  SelectionAtoms atoms{};
  atoms.clipboard = a[0];
  atoms.primary = XA_PRIMARY;
  atoms.targets = a[1];
  atoms.timestamp = a[2];
  atoms.multiple = a[3];
  atoms.atomPair = a[4];
  atoms.incr = a[5];
  atoms.integer = XA_INTEGER;
  atoms.utf8String = a[6];
  atoms.string = XA_STRING;
  atoms.text = a[7];
  atoms.textPlainUtf8 = a[8];
  atoms.textPlain = a[9];
  atoms.uriList = a[10];
  atoms.xdndAware = a[11];
  atoms.xdndEnter = a[12];
  atoms.xdndPosition = a[13];
  atoms.xdndStatus = a[14];
  atoms.xdndLeave = a[15];
  atoms.xdndDrop = a[16];
  atoms.xdndFinished = a[17];
  atoms.xdndSelection = a[18];
  atoms.xdndTypeList = a[19];
  atoms.xdndActionCopy = a[20];
  return atoms;
}

}  // namespace display::sdl::x11
