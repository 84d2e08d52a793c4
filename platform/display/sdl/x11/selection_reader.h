// Reading another program's selection as text: the owner is asked for
// UTF8_STRING (else STRING, taken as Latin-1), and its answer is read
// whole or, when it comes in INCR pieces, piece by piece, up to the bytes
// the caller can take (the rest is left to the owner).
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <string>

#include "platform/display/sdl/x11/selection_atoms.h"

namespace display::sdl::x11 {

// The text of `selection` in UTF-8, cut to `atMost` bytes; empty when it
// has no owner, the owner offers no text or does not answer in time.
// `window` is the program's own, selecting PropertyChangeMask; `property`
// the one of its properties the answer goes to.
std::string ReadSelection(::Display* display, ::Window window, Atom property, Atom selection,
                          const SelectionAtoms& atoms, size_t atMost);

// The same for a target of the caller's choosing (text/uri-list for a
// drop, say), read as bytes; `time` is the event's that asked for it.
std::string ReadSelectionTarget(::Display* display, ::Window window, Atom property, Atom selection, Atom target,
                                Time time, const SelectionAtoms& atoms, size_t atMost);

}  // namespace display::sdl::x11
