#include "platform/display/sdl/sdl_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/common/trace.h"
#include "platform/display/sdl/framebuffer_fill.h"
#include "platform/display/sdl/wayland/wayland_desktop.h"
#include "platform/display/sdl/wayland/wayland_surface.h"
#include "platform/display/sdl/x11/x11_window_manager.h"

namespace display::sdl {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL view of a display::Surface's pixels (0x00RRGGBB), no copy.
SdlSurface Wrap(Surface& pixels) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data(), pixels.Width(),
                                                       pixels.Height(), 32, pixels.Width() * 4,
                                                       SDL_PIXELFORMAT_RGB888));
}

FrameExtents ExtentsOf(const x11::Sides& sides) { return {sides.left, sides.right, sides.top, sides.bottom}; }

// On Wayland a pull-down is a toplevel without decorations: SDL 2.26 gives
// the popup of a frame that libdecor decorates no valid parent, and the
// compositor ends the connection for it.
Uint32 FlagsFor(const WindowSpec& spec, bool wayland) {
  Uint32 flags = spec.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  switch (spec.kind) {
    case WindowKind::Frame:
      if (spec.resizable) flags |= SDL_WINDOW_RESIZABLE;
      break;
    case WindowKind::Dialog:
      break;
    case WindowKind::Popup:
      flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
      if (!wayland) flags |= SDL_WINDOW_POPUP_MENU;
      break;
  }
  return flags;
}

// The SDL window for a spec, hidden; null when SDL cannot make it.
SDL_Window* NewHostWindow(const WindowSpec& spec, WindowScale scale, const WaylandDesktop* wayland) {
  const int x = spec.placeAnywhere ? SDL_WINDOWPOS_UNDEFINED : scale.UnitsAt(spec.x);
  const int y = spec.placeAnywhere ? SDL_WINDOWPOS_UNDEFINED : scale.UnitsAt(spec.y);
  // On X11 a dialog is typed as one, so that the window manager gives it no
  // minimise or maximise button.
  const bool dialog = spec.kind == WindowKind::Dialog;
  if (dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
  // SDL's own scale (the largest of the outputs', whole) is the one drawn
  // at, unless the compositor gives a fractional one of its own.
  const bool sdlScales = wayland != nullptr && !wayland->Fractional();
  const Uint32 flags = FlagsFor(spec, wayland != nullptr) | (sdlScales ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
  SDL_Window* window =
      SDL_CreateWindow(spec.title.c_str(), x, y, scale.Units(spec.width), scale.Units(spec.height), flags);
  if (dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_NORMAL");
  return window;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSpec& spec, WaylandDesktop* wayland,
                                             std::string& error) {
  const WindowScale scale = wayland != nullptr ? wayland->Scale() : WindowScale{};
  std::unique_ptr<SdlWindow> created(new SdlWindow(scale, spec, wayland));
  if (wayland != nullptr) wayland->Follow(created.get());
  created->at_ = {spec.x, spec.y};
  created->pixels_.Resize(std::max(spec.width, 1), std::max(spec.height, 1),
                          Rgb(255, 255, 255));
  // A pop-up's host window is made as it is first shown: the action bar's
  // pull-downs are made with the frame, and most are never opened.
  if (spec.kind == WindowKind::Popup) return created;
  if (!created->Realize()) {
    error = SDL_GetError();
    return nullptr;
  }
  // What the window manager may offer decides its decorations, so it is
  // told first and asked afterwards; the pixels then go where asked.
  created->SetDecorations(spec.decorations);
  // The window manager's answer is awaited when the extents are first
  // needed: the frame's controls are made meanwhile.
  if (x11::AskFrameExtents(created->window_)) created->extentsAskedAt_ = SDL_GetTicks();
  if (!spec.placeAnywhere) created->SetPosition(spec.x, spec.y);
  return created;
}

constexpr const char* kWindowDataKey = "vexlor.window";

SdlWindow::SdlWindow(WindowScale scale, const WindowSpec& spec, WaylandDesktop* wayland)
    : window_(nullptr), spec_(spec), waylandDesktop_(wayland), scale_(scale), kind_(spec.kind),
      resizable_(spec.resizable) {}

bool SdlWindow::Realize() {
  if (window_ != nullptr) return true;
  // Made where and as large as the window is now.
  WindowSpec now = spec_;
  now.x = at_.x;
  now.y = at_.y;
  now.width = pixels_.Width();
  now.height = pixels_.Height();
  window_ = NewHostWindow(now, scale_, waylandDesktop_);
  if (window_ == nullptr) return false;
  id_ = SDL_GetWindowID(window_);
  SDL_SetWindowData(window_, kWindowDataKey, this);
  if (waylandDesktop_ != nullptr) wayland_ = WaylandSurface::For(window_, *waylandDesktop_);
  if (kind_ == WindowKind::Popup) {
    // Made at its place and size: nothing is left to give it.
    pendingPosition_.reset();
    pendingSize_ = false;
  }
  if (ownerId_ != 0)
    if (SDL_Window* owner = SDL_GetWindowFromID(ownerId_)) SDL_SetWindowModalFor(window_, owner);
  return true;
}

SdlWindow* SdlWindow::FromId(uint32_t id) {
  SDL_Window* window = SDL_GetWindowFromID(id);
  return window ? static_cast<SdlWindow*>(SDL_GetWindowData(window, kWindowDataKey)) : nullptr;
}

// What the program asks of the host window (the display trace): a size
// or a place, and the map that shows it.
void SdlWindow::TraceRequest(const char* what, int a, int b) const {
  if (!common::trace::On(common::trace::kDisplay)) return;
  const bool size = what[0] != 'P';
  common::trace::Write(common::trace::kDisplay, std::string("Request") + what + " window=" + std::to_string(id_) +
                                                    (size ? " width=" : " x=") + std::to_string(a) +
                                                    (size ? " height=" : " y=") + std::to_string(b));
}

SdlWindow::~SdlWindow() {
  if (waylandDesktop_ != nullptr) waylandDesktop_->Unfollow(this);
  HideInset();
  wayland_.reset();  // its buffers before the surface they are attached to
  dropSite_.reset();  // its filter before the X window goes
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

namespace {

constexpr Uint32 kFrameMs = 16;
constexpr Uint32 kShowWithinMs = 100;

}  // namespace

void SdlWindow::Present(const Box& changed) {
  if (insetOf_ != 0) {
    PresentInOwner(changed);
    return;
  }
  pending_.Add(changed.Intersect(pixels_.Bounds()));
  if (SDL_TICKS_PASSED(SDL_GetTicks(), lastShown_ + (showPending_ ? kShowWithinMs : kFrameMs))) Flush();
}

void SdlWindow::Flush() {
  if (showPending_) ShowOnHost();
  if (pending_.Empty() || window_ == nullptr) return;
  // A hidden Wayland window has no configured surface to take a buffer;
  // showing it presents everything anyway.
  if (wayland_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0) return;
  const ChangedBoxes changed = pending_;
  pending_.Clear();
  lastShown_ = SDL_GetTicks();
  if (wayland_)
    FlushToWayland(changed.Bounds());
  else
    FlushToSurface(changed);
}

void SdlWindow::FlushToWayland(const Box& changed) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const SDL_Rect part{changed.left, changed.top, changed.Width(), changed.Height()};
  const Surface& shown = Composed(changed);
  wayland_->Show({shown.Data(), shown.Width(), shown.Height()}, part,
                 {scale_.Pixels(width), scale_.Pixels(height), width, height});
}

// Each changed box is copied to the window's surface and handed to the
// host, all of them in one update.
void SdlWindow::FlushToSurface(const ChangedBoxes& changed) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  SdlSurface source = Wrap(pixels_);
  if (!source) return;
  std::array<SDL_Rect, ChangedBoxes::kMost> rects{};
  int count = 0;
  for (size_t i = 0; i < changed.Count(); ++i) {
    const Box box = changed[i].Intersect(pixels_.Bounds()).Intersect({0, 0, screen->w, screen->h});
    if (box.Empty()) continue;
    SDL_Rect& rect = rects[static_cast<size_t>(count++)];
    rect = {box.left, box.top, box.Width(), box.Height()};
    SDL_Rect dest = rect;
    SDL_BlitSurface(source.get(), &rect, screen, &dest);
  }
  if (count > 0) SDL_UpdateWindowSurfaceRects(window_, rects.data(), count);
}

void SdlWindow::HostStateChanged() {
  if (wayland_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0) wayland_->Recommit();
}

void SdlWindow::SetTitle(const std::string& utf8) {
  spec_.title = utf8;
  if (window_ != nullptr) SDL_SetWindowTitle(window_, utf8.c_str());
}

// A window the program keeps hidden takes its place and size as it is
// shown: each move or size of a host window costs round trips to the X
// server (and, on X11, SDL's wait for the change), and only the last ones
// matter.
void SdlWindow::SetPosition(int x, int y) {
  if (insetOf_ != 0) PresentInOwner(pixels_.Bounds());
  at_ = {x, y};
  if (insetOf_ != 0) {
    PresentInOwner(pixels_.Bounds());
    return;
  }
  if (!shown_) {
    pendingPosition_ = SDL_Point{x, y};
    return;
  }
  PlaceOnHost(x, y);
}

void SdlWindow::PlaceOnHost(int x, int y) {
  TraceRequest("Place", x, y);
  if (kind_ == WindowKind::Popup) {
    SDL_SetWindowPosition(window_, scale_.UnitsAt(x), scale_.UnitsAt(y));
  } else {
    const FrameExtents e = Extents();
    x11::PlaceInsideFrame(window_, scale_.UnitsAt(x), scale_.UnitsAt(y), {e.left, e.right, e.top, e.bottom});
  }
}

void SdlWindow::SetDecorations(const Decorations& decorations) {
  if (kind_ == WindowKind::Popup) return;  // SDL keeps it undecorated
  x11::SetWindowManagerHints(window_, {kind_ == WindowKind::Dialog, resizable_, decorations.systemMenu,
                                       decorations.minimize, decorations.maximize});
}

bool SdlWindow::Minimized() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

// A hidden window's decorations are those the window manager last gave:
// it changes them only for a window it has taken.
FrameExtents SdlWindow::Extents() const {
  if (kind_ == WindowKind::Popup) return {};
  if (extentsAskedAt_) {
    if (auto sides = x11::AwaitFrameExtents(window_, *extentsAskedAt_)) extents_ = ExtentsOf(*sides);
    extentsAskedAt_.reset();
  }
  if (!shown_) return extents_;
  if (auto reported = x11::ReadFrameExtents(window_)) extents_ = ExtentsOf(*reported);
  return extents_;
}

void SdlWindow::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (insetOf_ != 0) PresentInOwner(pixels_.Bounds());
  pixels_.ResizeKeeping(width, height, Rgb(255, 255, 255));
  if (insetOf_ != 0) {
    PresentInOwner(pixels_.Bounds());
    return;
  }
  if (!shown_) {
    pendingSize_ = true;
    return;
  }
  SizeOnHost();
}

// The host window to the surface's size.
void SdlWindow::SizeOnHost() {
  TraceRequest("Size", pixels_.Width(), pixels_.Height());
  SDL_SetWindowSize(window_, scale_.Units(pixels_.Width()), scale_.Units(pixels_.Height()));
}

// Only a hidden window is moved or sized before it is mapped, and only
// here: while no window manager has taken it, the X server does so at once.
void SdlWindow::ConfigurePending() {
  if (!pendingSize_ && !pendingPosition_) return;
  const x11::UnmappedConfigure direct(window_);
  if (pendingSize_) SizeOnHost();
  if (pendingPosition_) PlaceOnHost(pendingPosition_->x, pendingPosition_->y);
  pendingSize_ = false;
  pendingPosition_.reset();
}

void SdlWindow::Rescale(WindowScale scale) {
  if (scale == scale_ || scale.per120 < 1) return;
  auto rescaled = [&](int value) { return scale.Pixels(scale_.UnitsAt(value)); };
  int width = rescaled(pixels_.Width()), height = rescaled(pixels_.Height());
  // A window on the screen is as large as the host has it now.
  if (shown_ && insetOf_ == 0 && !pendingSize_) {
    SDL_GetWindowSize(window_, &width, &height);
    width = scale.Pixels(width);
    height = scale.Pixels(height);
  }
  at_ = {rescaled(at_.x), rescaled(at_.y)};
  scale_ = scale;
  pixels_.ResizeKeeping(std::max(width, 1), std::max(height, 1), Rgb(255, 255, 255));
  pending_.Clear();
  pending_.Add(pixels_.Bounds());
}

bool SdlWindow::HostResized(int& width, int& height) {
  // The host's size of a hidden window is not yet the one asked for.
  if (pendingSize_) return false;
  if (width == scale_.Units(pixels_.Width()) && height == scale_.Units(pixels_.Height())) return false;
  width = std::max(scale_.Pixels(width), 1);
  height = std::max(scale_.Pixels(height), 1);
  pixels_.ResizeKeeping(width, height, Rgb(255, 255, 255));
  return true;
}

void SdlWindow::Show(bool visible) {
  if (!visible) {
    showPending_ = raisePending_ = shown_ = false;
    if (insetOf_ != 0) {
      HideInset();
      return;
    }
    if (window_ == nullptr) return;
    SDL_HideWindow(window_);
    if (wayland_) wayland_->Forget();
    return;
  }
  // A pop-up (a pull-down menu) answers input and shows at once: the keys
  // still on their way belong with it.
  if (kind_ == WindowKind::Popup || (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0) {
    if (insetOf_ == 0 && !Realize()) return;
    if (insetOf_ != 0 || ShowAsInset()) return;
    ShowOnHost();
    return;
  }
  if (!showPending_) lastShown_ = SDL_GetTicks();
  showPending_ = true;
}

void SdlWindow::ShowOnHost() {
  showPending_ = false;
  ConfigurePending();
  shown_ = true;
  if (Minimized()) SDL_RestoreWindow(window_);
  TraceRequest("Map", pixels_.Width(), pixels_.Height());
  {
    // SDL waits for the window manager to map an X11 window, and for the
    // compositor to configure a Wayland one; meanwhile the memory its first
    // picture goes to is readied.
    const FramebufferFill fill = ReadyFirstPicture();
    framebufferReadied_ = true;
    SDL_ShowWindow(window_);
  }
  // SDL gives a Wayland toplevel its parent only while both are shown.
  if (wayland_ && ownerId_ != 0)
    if (SDL_Window* owner = SDL_GetWindowFromID(ownerId_)) SDL_SetWindowModalFor(window_, owner);
  if (raisePending_) Raise();
  PresentAll();
}

// SDL's framebuffer on X11, the first shared-memory buffer (of the size
// the window has in pixels) on Wayland; nothing after the first show.
FramebufferFill SdlWindow::ReadyFirstPicture() {
  if (framebufferReadied_) return FramebufferFill(nullptr);
  if (!wayland_) return FramebufferFill(SDL_GetWindowSurface(window_));
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const WaylandSurface::Memory memory = wayland_->ReadyFirstBuffer(scale_.Pixels(width), scale_.Pixels(height));
  return FramebufferFill(memory.data, memory.bytes);
}

void SdlWindow::Raise() {
  if (insetOf_ != 0) return;  // it is at the front of its owner
  raisePending_ = showPending_;
  if (showPending_ || window_ == nullptr) return;
  if (Minimized()) SDL_RestoreWindow(window_);
  if (!ActivateOnWayland()) SDL_RaiseWindow(window_);
}

// SDL 2.26 asks for a Wayland window's activation as if no window had the
// keyboard; asked for by the window that has it (a modal dialog ending,
// for its owner), the compositor sees the program hand its own focus on.
bool SdlWindow::ActivateOnWayland() {
  if (!wayland_) return false;
  const SdlWindow* focused = nullptr;
  if (SDL_Window* w = SDL_GetKeyboardFocus()) focused = FromId(SDL_GetWindowID(w));
  return wayland_->Activate(focused != nullptr && focused != this ? focused->wayland_.get() : nullptr);
}

// A Wayland compositor tells no client that the user minimised one of its
// windows, and a client brings one back only by mapping it anew: a shown
// window without the keyboard focus is hidden and shown again (the
// compositor places it and gives it the focus as any new window).  On X11
// it is restored and raised.
void SdlWindow::ShowAgain() {
  if (!wayland_ || !shown_ || insetOf_ != 0 || window_ == nullptr ||
      (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0) {
    Raise();
    return;
  }
  SDL_HideWindow(window_);
  wayland_->Forget();
  ShowOnHost();
}

// WM_TRANSIENT_FOR and the modal state on X11, the toplevel's parent on
// Wayland.
void SdlWindow::SetTransientFor(HostWindow* owner) {
  auto* sdlOwner = dynamic_cast<SdlWindow*>(owner);
  ownerId_ = sdlOwner != nullptr && sdlOwner != this ? sdlOwner->id_ : 0;
  if (ownerId_ != 0 && window_ != nullptr && sdlOwner->window_ != nullptr) SDL_SetWindowModalFor(window_, sdlOwner->window_);
}

// The icon's alpha comes from its own top byte when it has one; otherwise
// a mask pixel that is not black marks a transparent pixel, as in an AND
// mask.
void SdlWindow::SetIcon(const Surface& argbIcon, const Surface& mask) {
  const int w = argbIcon.Width(), h = argbIcon.Height();
  if (w == 0 || h == 0) return;
  std::vector<Uint32> argb(static_cast<size_t>(w) * h);
  bool ownAlpha = std::any_of(argbIcon.Data(), argbIcon.Data() + argb.size(),
                              [](Pixel p) { return (p >> 24) != 0; });
  const bool useMask = mask.Width() == w && mask.Height() == h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Pixel p = argbIcon.At(x, y);
      Uint32 alpha = ownAlpha ? (p >> 24) : (useMask && mask.At(x, y) != 0 ? 0 : 0xFF);
      argb[static_cast<size_t>(y) * w + x] = (alpha << 24) | (p & 0xFFFFFF);
    }
  }
  SdlSurface icon(SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), w, h, 32, w * 4,
                                                     SDL_PIXELFORMAT_ARGB8888));
  if (icon && window_ != nullptr) SDL_SetWindowIcon(window_, icon.get());
}

void SdlWindow::QueryPosition(int& x, int& y) const {
  if (insetOf_ != 0 || window_ == nullptr) {
    x = at_.x;
    y = at_.y;
    return;
  }
  SDL_GetWindowPosition(window_, &x, &y);
  x = scale_.Pixels(x);
  y = scale_.Pixels(y);
}

void SdlWindow::LeadScale() {
  if (wayland_) wayland_->LeadScale();
}

}  // namespace display::sdl
