// A selection the program owns (CLIPBOARD or PRIMARY), served to the
// other programs of the desktop as ICCCM asks: the targets TARGETS,
// TIMESTAMP and MULTIPLE, the text as UTF8_STRING (and
// "text/plain;charset=utf-8"), as STRING, TEXT and "text/plain" in
// Latin-1, and a text larger than one request of the server in INCR
// pieces, so that any text reaches the other program whole.  The text is
// asked of its source at the first request after a claim and kept until
// the next claim; a transfer under way keeps the text it began with.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/sdl/x11/selection_atoms.h"

namespace display::sdl::x11 {

class SelectionOwner {
 public:
  using Source = std::function<std::string()>;

  // Serves `selection` from `window`, a window of the program's own on
  // `display` that selects PropertyChangeMask.
  SelectionOwner(::Display* display, ::Window window, Atom selection, const SelectionAtoms& atoms);
  ~SelectionOwner();
  SelectionOwner(const SelectionOwner&) = delete;
  SelectionOwner& operator=(const SelectionOwner&) = delete;

  // Takes the selection for the text `source` gives (UTF-8; empty: nothing
  // to give, and the request is refused).  False when the server did not
  // give it.
  bool Claim(Source source);
  // Gives the selection up, if it is still the program's.
  void Release();
  bool Owns() const { return static_cast<bool>(source_); }
  // The text as the source gives it now (what a request would get).
  std::string Text();

  // An event of the protocol for this selection (a request, the loss of
  // the selection, a requestor's taking of an INCR piece): handled, true.
  bool Handle(const XEvent& event);

 private:
  struct Transfer;
  void Answer(const XSelectionRequestEvent& request);
  // Puts the target's data in the property; false when it has none.
  bool Convert(::Window requestor, Atom target, Atom property);
  bool ConvertMultiple(::Window requestor, Atom property);
  // False when the data cannot go to that requestor.
  bool Put(::Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> data);
  void Continue(const XPropertyEvent& deleted);
  void Forget(::Window requestor);
  std::shared_ptr<const std::string> Rendered(bool latin1);

  ::Display* display_;
  ::Window window_;
  Atom selection_;
  const SelectionAtoms& atoms_;
  size_t piece_;  // the most bytes one property change may carry
  Source source_;
  Time claimed_ = CurrentTime;
  std::shared_ptr<const std::string> utf8_;    // rendered since the claim
  std::shared_ptr<const std::string> latin1_;  // the same, in Latin-1
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// The UTF-8 text in Latin-1, characters beyond it as "?" (and bytes that
// are not UTF-8 taken as Latin-1 already).
std::string Latin1Of(const std::string& utf8);

}  // namespace display::sdl::x11
