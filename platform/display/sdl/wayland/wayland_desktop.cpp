#include "platform/display/sdl/wayland/wayland_desktop.h"

#include <SDL2/SDL_syswm.h>
#include <wayland-client.h>
#include <xdg-activation-v1-client-protocol.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace display::sdl {

bool WaylandHandles(SDL_Window* window, wl_display*& display, wl_surface*& surface) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
  display = info.info.wl.display;
  surface = info.info.wl.surface;
  return display != nullptr && surface != nullptr;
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
  probe.window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSize, kSize,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!probe.window) return probe;
  int pixels = 0, height = 0;
  SDL_GetWindowSizeInPixels(probe.window.get(), &pixels, &height);
  probe.scale = std::clamp(pixels / kSize, 1, 8);
  return probe;
}

void Removed(void*, wl_registry*, uint32_t) {}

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
  if (desktop) desktop->probe_.reset(probe.window.release());
  return desktop;
}

std::unique_ptr<WaylandDesktop> WaylandDesktop::Attach(wl_display* display, int scale) {
  std::unique_ptr<WaylandDesktop> desktop(new WaylandDesktop(display, scale));
  if (!desktop->BindGlobals()) return nullptr;
  return desktop;
}

WaylandDesktop::WaylandDesktop(wl_display* display, int scale) : display_(display), scale_(scale) {}

void WaylandDesktop::Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* desktop = static_cast<WaylandDesktop*>(data);
  if (desktop->shm_ == nullptr && std::strcmp(interface, wl_shm_interface.name) == 0)
    desktop->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  if (desktop->activation_ == nullptr && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
    desktop->activation_ =
        static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

bool WaylandDesktop::BindGlobals() {
  static const wl_registry_listener listener = {Announced, Removed};
  queue_ = wl_display_create_queue(display_);
  if (queue_ == nullptr) return false;
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
  if (wrapper == nullptr) return false;
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
  registry_ = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  if (registry_ == nullptr) return false;
  wl_registry_add_listener(registry_, &listener, this);
  if (wl_display_roundtrip_queue(display_, queue_) < 0) return false;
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
  std::string name;
  xdg_activation_token_v1_add_listener(token, &kTokenListener, &name);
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
  if (activation_ != nullptr) xdg_activation_v1_destroy(activation_);
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  if (queue_ != nullptr) wl_event_queue_destroy(queue_);
}

}  // namespace display::sdl
