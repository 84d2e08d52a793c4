// A window's pixels on a Wayland desktop.  SDL's Wayland driver gives a
// window no software framebuffer (only a GL one), so the window's
// wl_surface gets its buffers from here: shared-memory buffers the pixels
// are copied into, attached with the changed part as damage and committed.
// SDL keeps the surface's role (the toplevel or popup, its decorations,
// configures and input); this only fills it.  A buffer holds the pixels at
// the output's scale, one buffer pixel per surface pixel, so the compositor
// shows them without scaling.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

struct wl_surface;

namespace display::sdl {

class WaylandDesktop;

// The pixels of a window: `height` rows of `width` pixels (0x00RRGGBB),
// one row after the other.
struct PixelRows {
  const uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  const uint32_t* Row(int y) const { return data + static_cast<size_t>(y) * width; }
};

class WaylandSurface {
 public:
  // The presenter of `window`'s surface, or null when the window is not on
  // Wayland.  `desktop` outlives it.
  static std::unique_ptr<WaylandSurface> For(SDL_Window* window, WaylandDesktop& desktop);
  // The presenter of a surface of `desktop`'s connection.
  static std::unique_ptr<WaylandSurface> OnSurface(wl_surface* surface, WaylandDesktop& desktop);
  ~WaylandSurface();
  WaylandSurface(const WaylandSurface&) = delete;
  WaylandSurface& operator=(const WaylandSurface&) = delete;

  // Shows `pixels` on a buffer of width x height (the window's size in
  // surface pixels, a multiple of the scale; what lies beyond `pixels` is
  // white), with `changed` as the part that differs from what was shown
  // before.  Call only while the window is shown: a surface without its
  // first configure must not get a buffer.
  void Show(const PixelRows& pixels, const SDL_Rect& changed, int width, int height);
  // Commits the surface again with the buffer it has.  The decorations are
  // subsurfaces whose new state only takes effect with the next commit of
  // the window's surface, and their plugin redraws them when the toplevel
  // changes state (focus, size), at no repaint of the program's.
  void Recommit();
  // The window was hidden: its surface has no buffer until the next Show.
  void Forget() { attached_ = false; }
  // Asks the compositor to activate the window, for the window that had
  // the keyboard (null: none), where it offers xdg-activation-v1: false
  // where it does not.
  bool Activate(const WaylandSurface* requester);

  struct Buffer;

 private:
  WaylandSurface(WaylandDesktop& desktop, wl_surface* surface);
  Buffer* FreeBuffer(int width, int height);
  // Commits what is pending, at the scale of the buffers.
  void Commit();

  WaylandDesktop& desktop_;
  wl_surface* surface_;
  bool attached_ = false;  // the surface has a buffer of ours
  int shownScale_ = 1;     // the scale the attached buffer was drawn at
  std::vector<std::unique_ptr<Buffer>> buffers_;
};

}  // namespace display::sdl
