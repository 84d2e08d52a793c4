// One top-level window on the SDL desktop: a host window whose pixels live
// in a display::Surface and are copied to the window's own software surface
// when presented.  Presenting gathers the changed parts and shows them at
// the window manager's Flush (its queue is idle), or at once when a display
// frame has passed since the last time, so a stream of input still shows
// about every frame.
#pragma once

#include <SDL2/SDL.h>

#include "platform/display/display.h"

namespace display::sdl {

class SdlWindow : public HostWindow {
 public:
  // Null (with SDL's error text) when SDL cannot create the window.
  static std::unique_ptr<SdlWindow> Create(const WindowSpec& spec, std::string& error);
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
  void SetTransientFor(HostWindow* owner) override;
  void SetIcon(const Surface& argbIcon, const Surface& mask) override;
  void QueryPosition(int& x, int& y) const override;
  void SetDecorations(const Decorations& decorations) override;
  bool Minimized() const override;
  FrameExtents Extents() const override;

  // The host changed the window's size: the surface follows, keeping the
  // pixels that stay.  False when the size was already the surface's.
  bool HostResized(int width, int height);
  void PresentAll() { Present(pixels_.Bounds()); }
  // The live window with this SDL window id, or null.
  static SdlWindow* FromId(uint32_t id);

 private:
  SdlWindow(SDL_Window* window, const WindowSpec& spec);
  SDL_Window* window_;
  WindowKind kind_;
  bool resizable_;
  // The host's decorations as last reported (cached: the window manager
  // says them once, and again when they change).
  mutable FrameExtents extents_;
  uint32_t id_;
  Surface pixels_;
  Box pending_;  // the changed part not yet shown
  Uint32 lastShown_ = 0;
};

}  // namespace display::sdl
