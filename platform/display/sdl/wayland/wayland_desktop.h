// What the SDL backend needs of a Wayland desktop beyond what SDL offers:
// the compositor's shared memory for window buffers (bound on a private
// event queue, so that SDL's own dispatching never sees it), the scale the
// program draws at (at start the largest of the outputs', as SDL gives a
// new high-density window; afterwards that of the outputs the main window
// is on, SetScale), and the activation of a window where the compositor
// offers xdg-activation-v1.  Where the compositor offers
// wp_fractional_scale_v1 and wp_viewporter, the scale is the one it prefers
// for the main window's surface, fractional or whole, and windows draw at
// it into buffers of their exact size in pixels, shown at their size in
// window coordinates through a viewport.  It exists only while SDL's
// driver is "wayland", and must go before SDL closes the connection.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/display/sdl/wayland/window_scale.h"

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;
struct xdg_activation_v1;
struct wp_fractional_scale_manager_v1;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct wp_viewporter;

namespace display::sdl {

// A window drawn at the desktop's scale: SetScale tells it of a new one.
class ScaledWindow {
 public:
  virtual void Rescale(WindowScale scale) = 0;

 protected:
  ~ScaledWindow() = default;
};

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
  WindowScale Scale() const { return scale_; }
  // The scale becomes `scale`, for every window that follows it.
  void SetScale(WindowScale scale);
  // `window` follows the scale from now on, until Unfollow (before it goes).
  void Follow(ScaledWindow* window) { followers_.push_back(window); }
  void Unfollow(ScaledWindow* window);
  // The compositor offers fractional scales and viewports: windows are
  // drawn at PreferredScale through a viewport each.
  bool Fractional() const { return viewporter_ != nullptr && fractionalScales_ != nullptr; }
  // Where Fractional: the scale the compositor prefers for `surface`, the
  // main window's, from now on, and that scale (what it has said of it so
  // far, read without waiting; Scale() until it has said anything).
  void FollowPreferredScale(wl_surface* surface);
  WindowScale PreferredScale();
  // Where Fractional: a viewport of `surface`'s (null otherwise).
  wp_viewport* NewViewport(wl_surface* surface);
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
  static void Preferred(void* data, wp_fractional_scale_v1* object, uint32_t scale);

  wl_display* display_;
  WindowScale scale_;
  wl_event_queue* queue_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_shm* shm_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  wp_viewporter* viewporter_ = nullptr;
  wp_fractional_scale_manager_v1* fractionalScales_ = nullptr;
  wp_fractional_scale_v1* followed_ = nullptr;  // the main window's surface's
  int preferred120_ = 0;                        // its preferred scale; 0: none said
  std::vector<ScaledWindow*> followers_;
  // The hidden window the scale was read from, kept (never mapped) while
  // the desktop lives: SDL loads the GL library for each Wayland window and
  // unloads it with the last one, so with the probe gone the first real
  // window would load it all over again (as long as the probe took).
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> probe_{nullptr, SDL_DestroyWindow};
};

// The pixels per window coordinate SDL gives a high-density window: the
// largest scale of the outputs its surface is on (as it enters and leaves
// them), of all outputs before it is on any.
int PixelsPerUnit(SDL_Window* window);

// The Wayland connection and surface of an SDL window; false when the
// window is not on Wayland.
bool WaylandHandles(SDL_Window* window, wl_display*& display, wl_surface*& surface);

}  // namespace display::sdl
