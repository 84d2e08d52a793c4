// What the SDL backend needs of a Wayland desktop beyond what SDL offers:
// the compositor's shared memory for window buffers (bound on a private
// event queue, so that SDL's own dispatching never sees it), and the
// output's scale, read once at start as SDL sees it (the ratio of a
// high-density window's pixels to its size), and the activation of a
// window where the compositor offers xdg-activation-v1.  It exists only while SDL's
// driver is "wayland", and must go before SDL closes the connection.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;
struct xdg_activation_v1;

namespace display::sdl {

class WaylandDesktop {
 public:
  // Null when SDL's current video driver is not Wayland's, or the
  // compositor offers no shared memory.
  static std::unique_ptr<WaylandDesktop> Open();
  // The same on a connection of the caller's, whose outputs are of
  // `scale`; null when its compositor offers no shared memory.
  static std::unique_ptr<WaylandDesktop> Attach(wl_display* display, int scale);
  ~WaylandDesktop();
  WaylandDesktop(const WaylandDesktop&) = delete;
  WaylandDesktop& operator=(const WaylandDesktop&) = delete;

  // Surface pixels per window coordinate: 2 on an output of scale 2.
  int Scale() const { return scale_; }
  wl_display* Connection() const { return display_; }
  wl_shm* SharedMemory() const { return shm_; }
  // Handles what the compositor sent about the buffers (their release),
  // of what SDL has read meanwhile; with `wait`, first waits for its answer
  // to everything asked so far.
  void Dispatch(bool wait);
  // Asks the compositor to give `target` the keyboard and bring it to the
  // front, for `requester`, the surface that had the keyboard (null:
  // none), where it offers xdg-activation-v1: false where it does not, or
  // gave no token.
  bool Activate(wl_surface* target, wl_surface* requester);

 private:
  WaylandDesktop(wl_display* display, int scale);
  bool BindGlobals();
  static void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);

  wl_display* display_;
  int scale_;
  wl_event_queue* queue_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_shm* shm_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  // The hidden window the scale was read from, kept (never mapped) while
  // the desktop lives: SDL loads the GL library for each Wayland window and
  // unloads it with the last one, so with the probe gone the first real
  // window would load it all over again (as long as the probe took).
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> probe_{nullptr, SDL_DestroyWindow};
};

// The Wayland connection and surface of an SDL window; false when the
// window is not on Wayland.
bool WaylandHandles(SDL_Window* window, wl_display*& display, wl_surface*& surface);

}  // namespace display::sdl
