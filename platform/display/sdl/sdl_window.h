// One top-level window on the SDL desktop: a host window whose pixels live
// in a display::Surface and are copied to the window's own software surface
// when presented.  Presenting gathers the changed parts and shows them at
// the window manager's Flush (its queue is idle), or at once when a display
// frame has passed since the last time, so a stream of input still shows
// about every frame.
//
// A hidden frame or dialog that is shown appears on the host at that Flush,
// with everything drawn and sized meanwhile (a frame's controls, its first
// paint), so it is not seen changing as it starts; one shown while the
// program stays busy appears at its first drawing after a tenth of a
// second.  A window the program keeps hidden is moved and sized on the
// host only as it is shown, to the last place and size it was given.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "platform/display/changed_boxes.h"
#include "platform/display/display.h"
#include "platform/display/sdl/wayland/wayland_desktop.h"
#include "platform/display/sdl/wayland/window_scale.h"
#include "platform/display/sdl/x11/x11_desktop.h"

namespace display::sdl {

class FramebufferFill;
class WaylandDesktop;
class WaylandSurface;

class SdlWindow : public HostWindow, public ScaledWindow {
 public:
  // Null (with SDL's error text) when SDL cannot create the window.  On
  // Wayland (`wayland` not null) the window is of high pixel density and
  // presents through its own buffers.
  static std::unique_ptr<SdlWindow> Create(const WindowSpec& spec, WaylandDesktop* wayland,
                                           std::string& error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  uint32_t Id() const override { return id_; }
  Surface& Pixels() override { return pixels_; }
  void Present(const Box& changed) override;
  void Flush() override;
  void SetTitle(const std::string& utf8) override;
  void SetPosition(int x, int y) override;
  void SetSize(int width, int height) override;
  void Show(bool visible) override;
  void Raise() override;
  void ShowAgain() override;
  void SetTransientFor(HostWindow* owner) override;
  void SetIcon(const Surface& argbIcon, const Surface& mask) override;
  void QueryPosition(int& x, int& y) const override;
  void SetDecorations(const Decorations& decorations) override;
  bool Minimized() const override;
  FrameExtents Extents() const override;

  // The host changed the window's size (in SDL's window coordinates): the
  // surface follows, keeping the pixels that stay, and `width` and
  // `height` become its size in pixels.  False when the size was already
  // the surface's.
  bool HostResized(int& width, int& height);
  // Surface pixels per SDL window coordinate: the desktop's scale on
  // Wayland, 1 on X11.
  WindowScale Scale() const { return scale_; }
  // The whole scale SDL gives the window for the outputs it is on (Wayland).
  int HostScale() const { return PixelsPerUnit(window_); }
  // The desktop's scale became `scale`: the window keeps its size on the
  // desktop, its pixels (kept at the top-left) and its place are counted at
  // the new scale, and all of it is shown again.
  void Rescale(WindowScale scale) override;
  // The window is the program's main one: its outputs give the desktop's
  // scale.
  void LeadScale();
  SDL_Window* Host() const { return window_; }
  // Dropped files reach the window while `site` lives (X11).
  void TakeDrops(x11::DropSiteHandle site) { dropSite_ = std::move(site); }
  void PresentAll() { Present(pixels_.Bounds()); }
  // SDL handled a change of the host window's state (focus, size, shown):
  // what the decorations redrew for it is shown.
  void HostStateChanged();
  // The live window with this SDL window id, or null.
  static SdlWindow* FromId(uint32_t id);
  // The host moved the window's pixels to (x, y), in surface pixels.
  void HostMoved(int x, int y) { at_ = {x, y}; }
  // Input at (x, y) of `window` that falls on a pop-up drawn inside it goes
  // to that pop-up: `window` becomes its id, (x, y) its own coordinates.
  static void RouteToInset(uint32_t& window, int& x, int& y);

 private:
  SdlWindow(WindowScale scale, const WindowSpec& spec, WaylandDesktop* wayland);
  // Makes the host window, hidden, where and as large as the window is
  // now, if it is not made yet; false when SDL cannot.
  bool Realize();
  void ShowOnHost();
  FramebufferFill ReadyFirstPicture();
  bool ActivateOnWayland();
  void TraceRequest(const char* what, int a, int b) const;
  void PlaceOnHost(int x, int y);
  void SizeOnHost();
  void ConfigurePending();
  void FlushToWayland(const Box& changed);
  void FlushToSurface(const ChangedBoxes& changed);
  // A pop-up drawn inside its owner's surface (sdl_inset.cpp).
  bool ShowAsInset();
  void HideInset();
  SdlWindow* InsetOwner() const;
  Box BoxInside(const SdlWindow& owner) const;
  void PresentInOwner(const Box& changed);
  const Surface& Composed(const Box& changed);

  SDL_Window* window_;  // null for a pop-up until it is first shown
  WindowSpec spec_;     // what it is made from (the title as last set)
  WaylandDesktop* waylandDesktop_;
  WindowScale scale_;  // the desktop's, as Rescale says
  std::unique_ptr<WaylandSurface> wayland_;
  x11::DropSiteHandle dropSite_;  // before the window goes
  uint32_t ownerId_ = 0;  // SetTransientFor's owner, given again at each show
  WindowKind kind_;
  bool resizable_;
  // The host's decorations as last reported (cached: the window manager
  // says them once, and again when they change).
  mutable FrameExtents extents_;
  // When the window manager was asked for them, until its answer is taken.
  mutable std::optional<Uint32> extentsAskedAt_;
  // SDL's id of the host window; none (never an event's) until it is made.
  uint32_t id_ = kNoHostWindow;
  static constexpr uint32_t kNoHostWindow = 0xFFFFFFFFu;
  Surface pixels_;
  ChangedBoxes pending_;  // the changed parts not yet shown
  Uint32 lastShown_ = 0;
  bool showPending_ = false;   // shown, to appear at the next Flush
  bool shown_ = false;         // shown on the host, and not hidden since
  bool framebufferReadied_ = false;  // at the first show (FramebufferFill)
  // Asked for while hidden, given to the host as it is shown.
  std::optional<SDL_Point> pendingPosition_;
  bool pendingSize_ = false;  // the surface's size
  bool raisePending_ = false;  // raised meanwhile
  // Where the program last placed the window's pixels on the screen, or
  // the host reported them, in surface pixels.
  SDL_Point at_{0, 0};
  // On Wayland a pull-down that fits inside the window it opens from is
  // drawn there (an inset) rather than as a window of its own: its owner's
  // id while it is, and the owner's list of its insets, the front one last.
  uint32_t insetOf_ = 0;
  std::vector<uint32_t> insets_;
  Surface composed_;  // an owner's pixels with its insets over them
};

}  // namespace display::sdl
