#include "platform/display/sdl/x11/x11_window_manager.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <vector>

namespace display::sdl::x11 {

namespace {

struct X11Window {
  ::Display* display = nullptr;
  ::Window window = 0;
};

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

Atom Intern(::Display* display, const char* name) { return XInternAtom(display, name, False); }

// The 32-bit items of a window property of the given type; empty when it
// has none.
std::vector<unsigned long> Cardinals(::Display* display, ::Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                         &data) == Success &&
      actualType == type && format == 32 && data != nullptr) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
    items.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

// Whether a window manager runs and says it answers extents requests.
bool OffersFrameExtentsRequests(::Display* display) {
  const ::Window root = DefaultRootWindow(display);
  if (Cardinals(display, root, Intern(display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW).empty()) return false;
  const auto supported = Cardinals(display, root, Intern(display, "_NET_SUPPORTED"), XA_ATOM);
  const Atom request = Intern(display, "_NET_REQUEST_FRAME_EXTENTS");
  return std::find(supported.begin(), supported.end(), request) != supported.end();
}

std::optional<Sides> ExtentsOf(const X11Window& x) {
  const auto items = Cardinals(x.display, x.window, Intern(x.display, "_NET_FRAME_EXTENTS"), XA_CARDINAL);
  if (items.size() < 4) return std::nullopt;
  // left, right, top, bottom
  return Sides{static_cast<int>(items[0]), static_cast<int>(items[1]), static_cast<int>(items[2]),
                      static_cast<int>(items[3])};
}

// _MOTIF_WM_HINTS bits.
enum : unsigned long {
  kHintFunctions = 1,
  kHintDecorations = 2,
  kFuncResize = 2,
  kFuncMove = 4,
  kFuncMinimize = 8,
  kFuncMaximize = 16,
  kFuncClose = 32,
  kDecorBorder = 2,
  kDecorTitle = 8,
  kDecorMenu = 16,
  kDecorMinimize = 32,
  kDecorMaximize = 64,
};

}  // namespace

void SetWindowManagerHints(SDL_Window* window, const WindowOffer& offer) {
  const auto x = X11WindowOf(window);
  if (!x) return;
  const bool frame = !offer.dialog;
  unsigned long functions = kFuncMove | kFuncClose;
  // No resize handle: the bottom edge is a border like the others, and the
  // edges still resize a resizable window.
  unsigned long decor = kDecorBorder | kDecorTitle;
  if (frame && offer.resizable) functions |= kFuncResize;
  if (offer.systemMenu) decor |= kDecorMenu;
  if (frame && offer.minimize) {
    functions |= kFuncMinimize;
    decor |= kDecorMinimize;
  }
  if (frame && offer.maximize) {
    functions |= kFuncMaximize;
    decor |= kDecorMaximize;
  }
  const unsigned long hints[5] = {kHintFunctions | kHintDecorations, functions, decor, 0, 0};
  const Atom motif = Intern(x->display, "_MOTIF_WM_HINTS");
  XChangeProperty(x->display, x->window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
  XFlush(x->display);
}

std::optional<Sides> ReadFrameExtents(SDL_Window* window) {
  const auto x = X11WindowOf(window);
  return x ? ExtentsOf(*x) : std::nullopt;
}

bool AskFrameExtents(SDL_Window* window) {
  const auto x = X11WindowOf(window);
  if (!x || !OffersFrameExtentsRequests(x->display)) return false;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = x->window;
  request.xclient.message_type = Intern(x->display, "_NET_REQUEST_FRAME_EXTENTS");
  request.xclient.format = 32;
  XSendEvent(x->display, DefaultRootWindow(x->display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &request);
  XFlush(x->display);
  return true;
}

std::optional<Sides> AwaitFrameExtents(SDL_Window* window, Uint32 askedAt) {
  const auto x = X11WindowOf(window);
  if (!x) return std::nullopt;
  // The answer is a property change, which SDL has the server report on
  // the connection: look again whenever the server sends anything.
  constexpr Uint32 kWaitMs = 200;
  for (;;) {
    XSync(x->display, False);
    if (auto extents = ExtentsOf(*x)) return extents;
    const Uint32 waited = SDL_GetTicks() - askedAt;
    if (waited >= kWaitMs) return std::nullopt;
    pollfd connection{ConnectionNumber(x->display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(kWaitMs - waited));
  }
}

namespace {

// Whether the window manager has taken the window (WM_STATE normal or
// iconic); a window never shown, or withdrawn, has no such state.
bool Managed(const X11Window& x) {
  const Atom wmState = Intern(x.display, "WM_STATE");
  const auto state = Cardinals(x.display, x.window, wmState, wmState);
  constexpr unsigned long kWithdrawnState = 0;
  return !state.empty() && state[0] != kWithdrawnState;
}

}  // namespace

UnmappedConfigure::UnmappedConfigure(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED)) != 0) return;
  const auto x = X11WindowOf(window);
  if (!x) return;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x->display, x->window, &attributes) || attributes.override_redirect ||
      attributes.map_state != IsUnmapped || Managed(*x))
    return;
  display_ = x->display;
  window_ = x->window;
  SetOverrideRedirect(True);
}

UnmappedConfigure::~UnmappedConfigure() {
  if (display_ != nullptr) SetOverrideRedirect(False);
}

void UnmappedConfigure::SetOverrideRedirect(int on) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = on;
  XChangeWindowAttributes(display_, window_, CWOverrideRedirect, &attributes);
}

void PlaceInsideFrame(SDL_Window* window, int x, int y, const Sides& extents) {
  // SDL moves the frame by the decorations it has learnt of itself, which
  // are none before the window is first shown; the rest is made up here.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = 0;
  SDL_SetWindowPosition(window, x - (extents.left - left), y - (extents.top - top));
}

}  // namespace display::sdl::x11
