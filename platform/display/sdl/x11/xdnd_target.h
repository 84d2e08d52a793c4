// The program's windows as XDND drop targets (version 5): a drag that
// offers text/uri-list is accepted as a copy; at the drop the list is read
// (the XdndSelection, INCR answers included) and each local file it names
// (uri_list.h) is handed on as SDL's SDL_DROPFILE for the window, then
// the source is told whether the drop was taken.
//
// SDL reads the XDND messages to its windows itself and answers them, and
// its reading of the list runs past the list's ends on some lists; so the
// messages are taken before SDL sees them, by an event filter of Xlib's
// own on each window (the filters SDL runs first on every event, for input
// methods), and SDL's own drop handling is turned off.
#pragma once

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

#include <array>
#include <memory>

#include "platform/display/sdl/x11/selection_atoms.h"

namespace display::sdl::x11 {

class DropSite;

class XdndTarget {
 public:
  // Reads lists through `window` (the program's own, selecting
  // PropertyChangeMask) on `display`.
  XdndTarget(::Display* display, ::Window window, const SelectionAtoms& atoms);

  // A window that takes drops while the returned object lives.
  std::unique_ptr<DropSite> Accept(SDL_Window* window);

  // An XDND message to `target` (the SDL window with this id): true when
  // it was one.
  bool Handle(const XClientMessageEvent& message, Uint32 sdlWindowId);

 private:
  void Drop(const XClientMessageEvent& message, Uint32 sdlWindowId);
  void Finish(::Window source, ::Window target, bool taken);
  // A message of the protocol to the source's window.
  void Tell(::Window source, Atom type, const std::array<long, 5>& data);
  bool OffersUriList(const XClientMessageEvent& enter);

  ::Display* display_;
  ::Window window_;
  const SelectionAtoms& atoms_;
  // The drag over one of the windows now.
  ::Window source_ = 0;
  bool acceptable_ = false;
  friend class DropSite;
};

// One window's part: its XdndAware and its filter.
class DropSite {
 public:
  DropSite(XdndTarget& target, ::Display* display, ::Window window, Uint32 sdlWindowId);
  ~DropSite();
  DropSite(const DropSite&) = delete;
  DropSite& operator=(const DropSite&) = delete;

 private:
  static Bool Filter(::Display* display, ::Window window, XEvent* event, XPointer site);

  XdndTarget& target_;
  ::Display* display_;
  ::Window window_;
  Uint32 sdlWindowId_;
};

}  // namespace display::sdl::x11
