// A window's pixels on a Wayland desktop.  SDL's Wayland driver gives a
// window no software framebuffer (only a GL one), so the window's
// wl_surface gets its buffers from here: shared-memory buffers the pixels
// are copied into, attached with the changed part as damage and committed.
// SDL keeps the surface's role (the toplevel or popup, its decorations,
// configures and input); this only fills it.  A buffer holds the pixels at
// the desktop's scale, so the compositor shows them without scaling: a
// whole scale as the surface's buffer scale, a fractional one (where the
// compositor offers fractional scales) through a viewport of the window's
// size in window coordinates, the buffer scale 1.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/sdl/wayland/wayland_desktop.h"

struct wl_surface;
struct wp_viewport;

namespace display::sdl {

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

  // The window's size: in pixels at the desktop's scale (a multiple of a
  // whole scale), and in window coordinates.
  struct Size {
    int width = 0;
    int height = 0;
    int unitsWidth = 0;
    int unitsHeight = 0;
  };
  // Shows `pixels` on a buffer of the window's size (what lies beyond
  // `pixels` is white), with `changed` as the part that differs from what
  // was shown before.  Call only while the window is shown: a surface
  // without its first configure must not get a buffer.
  void Show(const PixelRows& pixels, const SDL_Rect& changed, const Size& size);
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
  // This is the main window's surface: the desktop follows the scale the
  // compositor prefers for it (where it offers fractional scales).
  void LeadScale() { desktop_.FollowPreferredScale(surface_); }

  // The memory of a buffer of width x height pixels made ahead of the
  // first Show, for its pages to be touched while the window is shown
  // (the compositor configuring it); the first Show of that size draws
  // into it.  None once the surface has a buffer.
  struct Memory {
    void* data = nullptr;
    size_t bytes = 0;
  };
  Memory ReadyFirstBuffer(int width, int height);

  struct Buffer;

 private:
  WaylandSurface(WaylandDesktop& desktop, wl_surface* surface);
  Buffer* FreeBuffer(int width, int height);
  // Commits what is pending, at the scale of the buffers.
  void Commit();

  WaylandDesktop& desktop_;
  wl_surface* surface_;
  wp_viewport* viewport_ = nullptr;  // where the desktop is Fractional
  bool attached_ = false;  // the surface has a buffer of ours
  // How the attached buffer is to be shown: its buffer scale (that of the
  // desktop as it was drawn; the desktop's may have changed since, the new
  // picture not yet drawn), and its size in window coordinates.
  int bufferScale_ = 1;
  SDL_Point shownUnits_{0, 0};
  std::vector<std::unique_ptr<Buffer>> buffers_;
};

}  // namespace display::sdl
