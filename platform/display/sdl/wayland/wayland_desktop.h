// What the SDL backend needs of a Wayland desktop beyond what SDL offers:
// the compositor's shared memory for window buffers (bound on a private
// event queue, so that SDL's own dispatching never sees it), and the
// output's scale, read once at start as SDL sees it (the ratio of a
// high-density window's pixels to its size).  It exists only while SDL's
// driver is "wayland", and must go before SDL closes the connection.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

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

 private:
  WaylandDesktop(wl_display* display, int scale);
  bool BindSharedMemory();

  wl_display* display_;
  int scale_;
  wl_event_queue* queue_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_shm* shm_ = nullptr;
};

// The Wayland connection and surface of an SDL window; false when the
// window is not on Wayland.
bool WaylandHandles(SDL_Window* window, wl_display*& display, wl_surface*& surface);

}  // namespace display::sdl
