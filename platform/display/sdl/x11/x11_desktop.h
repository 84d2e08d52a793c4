// What the SDL backend serves of the X11 desktop's own protocols itself,
// from SDL's raw X events (SDL_SYSWMEVENT) on SDL's connection: the
// CLIPBOARD and PRIMARY selections (ICCCM, with INCR for texts larger than
// one request of the server), the reading of another program's clipboard,
// INCR answers included, files dropped on the windows (XDND, with
// SDL's own drop handling off: xdnd_target.h), and changes of the
// desktop's resources (where Xft.dpi is set).  SDL's own clipboard is not used on
// X11: it sends a text in one request, however large, and leaves a copy of
// it on the root window.  Its requests and events are on a window of its
// own, which SDL leaves alone.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace display::sdl::x11 {

// A window of the program's that takes dropped files, while it lives.
class DropSite;
struct DropSiteEnd {
  void operator()(DropSite* site) const;
};
using DropSiteHandle = std::unique_ptr<DropSite, DropSiteEnd>;

class X11Desktop {
 public:
  // For the X11 connection of `window` (a window SDL made); null when SDL
  // does not drive it through X11.
  static std::unique_ptr<X11Desktop> For(SDL_Window* window);
  ~X11Desktop();
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  // CLIPBOARD holds `utf8` from now on.
  void SetClipboard(std::string utf8);
  // The clipboard's text, cut to `atMost` bytes.
  std::string Clipboard(size_t atMost);
  // PRIMARY is the program's, its text asked of `render` when another
  // program wants it; null gives it up.
  void SetPrimary(std::function<std::string()> render);
  // PRIMARY's text as another program would get it.
  std::string Primary(size_t atMost);
  // Files dropped on `window` (an XDND target) come as SDL_DROPFILE
  // events while the handle lives.
  DropSiteHandle AcceptDrops(SDL_Window* window);
  // Whether the desktop's resources (RESOURCE_MANAGER) changed since the
  // last call.
  bool TakeResourcesChanged();

 private:
  struct State;
  explicit X11Desktop(std::unique_ptr<State> state);
  static int SDLCALL Filter(void* self, SDL_Event* event);

  std::unique_ptr<State> state_;
  SDL_EventFilter previousFilter_ = nullptr;
  void* previousData_ = nullptr;
};

}  // namespace display::sdl::x11
