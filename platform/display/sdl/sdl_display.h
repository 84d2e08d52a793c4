// The real desktop through SDL2: one host window per top-level window,
// host events translated into display::Event, system cursors, and the
// sound service on SDL audio.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/display/display.h"
#include "platform/display/sdl/focus_keys.h"
#include "platform/display/sdl/sdl_wake.h"

namespace display::sdl {

class WaylandDesktop;
namespace x11 {
class X11Desktop;
}

class SdlDisplay : public Display {
 public:
  // Starts SDL's video; null (with a message for the user) when no display
  // can be opened.
  static std::unique_ptr<SdlDisplay> Open(std::string& error);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  ScreenInfo Screen() const override;
  ScreenDpi Dpi() const override;
  std::unique_ptr<HostWindow> CreateWindow(const WindowSpec& spec) override;
  bool WaitEvent(Event& event, int timeoutMs) override;
  void SetCursor(Cursor cursor) override;
  bool KeepAlive() override;
  uint16_t WaitingInput() override;
  using Display::ClipboardText;
  std::string ClipboardText(size_t atMost) const override;
  void SetClipboardText(const std::string& utf8) override;
  void SetPrimarySelection(std::function<std::string()> render) override;
  std::string PrimarySelectionText(size_t atMost) const override;
  bool IsHeadless() const override { return false; }
  // What SDL reports for the first screen (60 when it reports none).
  int RefreshRate() override;
  void WatchDescriptor(int fd) override;

 private:
  SdlDisplay() = default;
  // Fills `out` from an SDL event; false for events of no interest.
  bool Translate(const SDL_Event& in, Event& out);
  bool TranslateWindowEvent(const SDL_WindowEvent& in, Event& out);
  void TrackCapture(bool buttonDown);
  // A file dropped on a window.
  static bool TranslateDrop(const SDL_DropEvent& in, Event& out);
  // On Wayland: true when the main window's scale is now another than the
  // desktop's, which then becomes it, every window rescaled.
  bool FollowMainWindowScale();
  // On X11: true when the desktop's Xft.dpi changed, read again.
  bool FollowXftDpi();

  std::map<Cursor, SDL_Cursor*> cursors_;
  int buttonsHeld_ = 0;
  bool installedSound_ = false;
  int refreshRate_ = 0;  // asked once
  Uint32 lastPump_ = 0;  // KeepAlive
  bool pumpedOnce_ = false;
  // The desktop's Xft.dpi and the X screen's own figure, read at open and
  // Xft.dpi again as the desktop's resources change.
  std::optional<int> xftDpi_;
  float screenDpiX_ = 0, screenDpiY_ = 0;
  std::unique_ptr<WaylandDesktop> wayland_;  // on the Wayland driver only
  // The first frame made, whose outputs give the desktop's scale.
  uint32_t mainWindowId_ = 0;
  Uint32 wakeType_ = 0;  // the wakers' SDL event type, registered at open (0: none)
  // On the X11 driver, from the first window on (which gives SDL's
  // connection): the selections.
  bool x11Driver_ = false;
  std::unique_ptr<x11::X11Desktop> x11_;
  std::unique_ptr<DescriptorWaker> waker_;  // WatchDescriptor's
  bool wakeTaken_ = false;  // a wake-up was given out by the last WaitEvent
  FocusHeldKeys focusHeld_;
};

}  // namespace display::sdl
