/*
 * Fills a SelectionAtoms for one connection: three atoms are constants predefined by X, and the
 * rest are looked up by name in a single request. A table pairs each name with the member that
 * receives its atom, so names and results stay matched by index.
 */
#include "platform/display/sdl/x11/selection_atoms.h"

#include <X11/Xatom.h>

#include <iterator>

namespace display::sdl::x11 {

SelectionAtoms SelectionAtoms::Intern(::Display* display) {
  SelectionAtoms atoms{};
  atoms.primary = XA_PRIMARY;
  atoms.integer = XA_INTEGER;
  atoms.string = XA_STRING;
  const struct {
    const char* name;
    Atom SelectionAtoms::*atom;
  } named[] = {
      {"CLIPBOARD", &SelectionAtoms::clipboard},
      {"TARGETS", &SelectionAtoms::targets},
      {"TIMESTAMP", &SelectionAtoms::timestamp},
      {"MULTIPLE", &SelectionAtoms::multiple},
      {"ATOM_PAIR", &SelectionAtoms::atomPair},
      {"INCR", &SelectionAtoms::incr},
      {"UTF8_STRING", &SelectionAtoms::utf8String},
      {"TEXT", &SelectionAtoms::text},
      {"text/plain;charset=utf-8", &SelectionAtoms::textPlainUtf8},
      {"text/plain", &SelectionAtoms::textPlain},
      {"text/uri-list", &SelectionAtoms::uriList},
      {"XdndAware", &SelectionAtoms::xdndAware},
      {"XdndEnter", &SelectionAtoms::xdndEnter},
      {"XdndPosition", &SelectionAtoms::xdndPosition},
      {"XdndStatus", &SelectionAtoms::xdndStatus},
      {"XdndLeave", &SelectionAtoms::xdndLeave},
      {"XdndDrop", &SelectionAtoms::xdndDrop},
      {"XdndFinished", &SelectionAtoms::xdndFinished},
      {"XdndSelection", &SelectionAtoms::xdndSelection},
      {"XdndTypeList", &SelectionAtoms::xdndTypeList},
      {"XdndActionCopy", &SelectionAtoms::xdndActionCopy},
  };
  // Taken from the table, so a new row needs no count changed.
  constexpr int kCount = static_cast<int>(std::size(named));
  char* names[kCount];
  // Xlib declares the names as plain char* although it only reads them, hence the cast.
  for (int i = 0; i < kCount; ++i) names[i] = const_cast<char*>(named[i].name);
  Atom interned[kCount] = {};
  // False here has the server create names it does not know yet, rather than return None for them.
  XInternAtoms(display, names, kCount, False, interned);  // one round trip for all
  for (int i = 0; i < kCount; ++i) atoms.*named[i].atom = interned[i];
  return atoms;
}

}  // namespace display::sdl::x11
