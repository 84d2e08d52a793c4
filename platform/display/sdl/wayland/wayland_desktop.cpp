/*
 * Binds the compositor's globals on a connection SDL already holds, and uses them to answer scale,
 * viewport and activation requests. Open measures a hidden window and hands its connection to
 * Attach, where BindGlobals makes a private queue and a registry on it. Objects made from that
 * registry inherit the queue, so their events run only inside a round trip or Dispatch here.
 * Listener callbacks just store what they are told in the desktop or a local string, and the
 * calling method reads it afterwards.
 */
#include "platform/display/sdl/wayland/wayland_desktop.h"

#include <SDL2/SDL_syswm.h>
#include <wayland-client.h>
#include <fractional-scale-v1-client-protocol.h>
#include <viewporter-client-protocol.h>
#include <xdg-activation-v1-client-protocol.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace display::sdl {

bool WaylandHandles(SDL_Window* window, wl_display*& display, wl_surface*& surface) {
  SDL_SysWMinfo info;
  // SDL compares this version before it fills in the structure, so it must be set first or the
  // call fails.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
  display = info.info.wl.display;
  surface = info.info.wl.surface;
  return display != nullptr && surface != nullptr;
}

int PixelsPerUnit(SDL_Window* window) {
  int units = 0, pixels = 0, height = 0;
  SDL_GetWindowSize(window, &units, &height);
  SDL_GetWindowSizeInPixels(window, &pixels, &height);
  // Also keeps the division below from dividing by zero.
  if (units <= 0) return 1;
  // Adding half the units rounds to the nearest whole: 24 pixels over 16 units gives (24 + 8) / 16
  // = 2, and 20 over 16 gives 1.
  return std::clamp((pixels + units / 2) / units, 1, 8);
}

namespace {

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// SDL gives a high-density window the largest scale of the outputs; a
// hidden one never reaches the compositor as more than a bare surface.
struct Probe {
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  int scale = 1;
};

Probe ProbeWindow() {
  Probe probe;
  constexpr int kSize = 16;
  // Without the high-density flag the size in pixels would equal the size in units, and the scale
  // would read 1 everywhere.
  probe.window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSize, kSize,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!probe.window) return probe;
  probe.scale = PixelsPerUnit(probe.window.get());
  return probe;
}

// The listener needs an entry for withdrawn globals; what was bound stays bound.
void Removed(void*, wl_registry*, uint32_t) {}

// The text is valid only during the callback, so it is copied.
void TokenDone(void* data, xdg_activation_token_v1*, const char* token) { *static_cast<std::string*>(data) = token; }

const xdg_activation_token_v1_listener kTokenListener = {TokenDone};

}  // namespace

std::unique_ptr<WaylandDesktop> WaylandDesktop::Open() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "wayland") != 0) return nullptr;
  Probe probe = ProbeWindow();
  wl_display* display = nullptr;
  wl_surface* surface = nullptr;
  if (!probe.window || !WaylandHandles(probe.window.get(), display, surface)) return nullptr;
  std::unique_ptr<WaylandDesktop> desktop = Attach(display, probe.scale);
  // The two pointers have different deleter types, so ownership passes by hand. When Attach fails,
  // the probe is destroyed on return.
  if (desktop) desktop->probe_.reset(probe.window.release());
  return desktop;
}

std::unique_ptr<WaylandDesktop> WaylandDesktop::Attach(wl_display* display, int scale) {
  std::unique_ptr<WaylandDesktop> desktop(new WaylandDesktop(display, scale));
  // The destructor then runs on a partly bound desktop, which is why it tests each pointer.
  if (!desktop->BindGlobals()) return nullptr;
  return desktop;
}

WaylandDesktop::WaylandDesktop(wl_display* display, int scale)
    : display_(display), scale_(WindowScale::Whole(scale)) {}

namespace {

// Binds the global `name` of `interface` once, at version 1.
template <typename T>
void BindOnce(T*& bound, wl_registry* registry, uint32_t name, const char* announced, const wl_interface& interface) {
  // The first global announced of an interface wins; a later one of the same kind is ignored.
  if (bound == nullptr && std::strcmp(announced, interface.name) == 0)
    bound = static_cast<T*>(wl_registry_bind(registry, name, &interface, 1));
}

}  // namespace

void WaylandDesktop::Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* desktop = static_cast<WaylandDesktop*>(data);
  BindOnce(desktop->shm_, registry, name, interface, wl_shm_interface);
  BindOnce(desktop->activation_, registry, name, interface, xdg_activation_v1_interface);
  BindOnce(desktop->viewporter_, registry, name, interface, wp_viewporter_interface);
  BindOnce(desktop->fractionalScales_, registry, name, interface, wp_fractional_scale_manager_v1_interface);
}

void WaylandDesktop::SetScale(WindowScale scale) {
  // Stored before the loop, so a window that asks for Scale() while it rescales gets the new one.
  // Rescale must not call Follow or Unfollow, as that would change the list being walked.
  scale_ = scale;
  for (ScaledWindow* window : followers_) window->Rescale(scale);
}

void WaylandDesktop::Unfollow(ScaledWindow* window) { std::erase(followers_, window); }

void WaylandDesktop::Preferred(void* data, wp_fractional_scale_v1*, uint32_t scale) {
  // The value counts 120ths, so 180 means 1.5. It is only kept here; windows change when SetScale
  // is called.
  static_cast<WaylandDesktop*>(data)->preferred120_ = static_cast<int>(scale);
}

void WaylandDesktop::FollowPreferredScale(wl_surface* surface) {
  static const wp_fractional_scale_v1_listener listener = {Preferred};
  // The first surface followed stays the one followed; later calls do nothing.
  if (!Fractional() || followed_ != nullptr || surface == nullptr) return;
  followed_ = wp_fractional_scale_manager_v1_get_fractional_scale(fractionalScales_, surface);
  if (followed_ != nullptr) wp_fractional_scale_v1_add_listener(followed_, &listener, this);
  // Sends the request now, because PreferredScale neither flushes nor waits.
  wl_display_flush(display_);
}

WindowScale WaylandDesktop::PreferredScale() {
  if (followed_ == nullptr) return scale_;
  Dispatch(false);
  // A scale below an eighth or above 8 is no output's.
  return preferred120_ >= 15 && preferred120_ <= 960 ? WindowScale{preferred120_} : scale_;
}

wp_viewport* WaylandDesktop::NewViewport(wl_surface* surface) {
  // The caller owns the viewport and destroys it. A surface may have only one at a time.
  return Fractional() && surface != nullptr ? wp_viewporter_get_viewport(viewporter_, surface) : nullptr;
}

bool WaylandDesktop::BindGlobals() {
  static const wl_registry_listener listener = {Announced, Removed};
  queue_ = wl_display_create_queue(display_);
  if (queue_ == nullptr) return false;
  // The queue is set on a wrapper, so the registry is born on the private queue while the display
  // itself, which SDL uses, keeps its own.
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
  if (wrapper == nullptr) return false;
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
  registry_ = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  if (registry_ == nullptr) return false;
  wl_registry_add_listener(registry_, &listener, this);
  // Announced runs within this round trip, so the listener has to be in place before it.
  if (wl_display_roundtrip_queue(display_, queue_) < 0) return false;
  // Shared memory alone is required; the other globals may stay null, and their users test for
  // that.
  return shm_ != nullptr;
}

void WaylandDesktop::Dispatch(bool wait) {
  if (wait)
    wl_display_roundtrip_queue(display_, queue_);
  else
    wl_display_dispatch_queue_pending(display_, queue_);
}

bool WaylandDesktop::Activate(wl_surface* target, wl_surface* requester) {
  if (activation_ == nullptr || target == nullptr) return false;
  xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation_);
  if (token == nullptr) return false;
  // TokenDone writes here during the round trip, so the token is destroyed before this string goes
  // out of scope. It stays empty if no token has come by then.
  std::string name;
  xdg_activation_token_v1_add_listener(token, &kTokenListener, &name);
  // The requester has to be named before the commit, which ends the token's setup.
  if (requester != nullptr) xdg_activation_token_v1_set_surface(token, requester);
  xdg_activation_token_v1_commit(token);
  wl_display_roundtrip_queue(display_, queue_);
  xdg_activation_token_v1_destroy(token);
  if (name.empty()) return false;
  xdg_activation_v1_activate(activation_, name.c_str(), target);
  wl_display_flush(display_);
  return true;
}

WaylandDesktop::~WaylandDesktop() {
  if (followed_ != nullptr) wp_fractional_scale_v1_destroy(followed_);
  if (fractionalScales_ != nullptr) wp_fractional_scale_manager_v1_destroy(fractionalScales_);
  if (viewporter_ != nullptr) wp_viewporter_destroy(viewporter_);
  if (activation_ != nullptr) xdg_activation_v1_destroy(activation_);
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  // The queue goes last, after the objects attached to it. Buffers and viewports made through this
  // desktop are on it too, so window surfaces must be gone before the desktop.
  if (queue_ != nullptr) wl_event_queue_destroy(queue_);
}

}  // namespace display::sdl
