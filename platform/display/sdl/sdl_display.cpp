#include "platform/display/sdl/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/common/trace.h"
#include "platform/display/sdl/x11/compose_cache.h"
#include "platform/display/sdl/sdl_keys.h"
#include "platform/display/sdl/sdl_sound.h"
#include "platform/display/sdl/sdl_window.h"
#include "platform/display/sdl/wayland/wayland_desktop.h"
#include "platform/display/sdl/x11/x11_desktop.h"
#include "platform/display/sdl/x11/x11_errors.h"
#include "platform/display/sdl/x11/xft_dpi.h"

namespace display {

void PrepareSdlEnvironment() {
  // SDL opens libX11's input method as it starts, which compiles the
  // compose table unless a cache of it is at hand.
  sdl::OfferComposeCache();
}

std::unique_ptr<Display> OpenSdlDisplay(std::string& error) {
  return sdl::SdlDisplay::Open(error);
}

namespace sdl {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// The SDL video drivers to try: SDL_VIDEODRIVER when the user names one,
// else x11 when DISPLAY is set and wayland when WAYLAND_DISPLAY is.
std::string DesktopDrivers() {
  if (Set("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  std::string drivers;
  if (Set("DISPLAY")) drivers = "x11";
  if (Set("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

// PM numbers the buttons left 1, right 2, middle 3.
int PmButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

// Surface pixels per SDL coordinate of the window with this id.
WindowScale ScaleOf(uint32_t windowId) {
  const SdlWindow* window = SdlWindow::FromId(windowId);
  return window != nullptr ? window->Scale() : WindowScale{};
}

SDL_SystemCursor SystemCursorFor(Cursor cursor) {
  switch (cursor) {
    case Cursor::Arrow: return SDL_SYSTEM_CURSOR_ARROW;
    case Cursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case Cursor::Text: return SDL_SYSTEM_CURSOR_IBEAM;
    case Cursor::Move: return SDL_SYSTEM_CURSOR_SIZEALL;
    case Cursor::Size: return SDL_SYSTEM_CURSOR_SIZENWSE;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string& error) {
  // The window manager decides what closing a window means, and the
  // process keeps the usual signal behaviour.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Window surfaces stay plain host framebuffers.  An accelerated one makes
  // SDL recreate the host window at its first surface request, which loses
  // the position it was given while hidden.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A viewer leaves the screen saver to the desktop (SDL would otherwise
  // hold it off, over D-Bus and the X server, while the program runs).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Only a desktop will do: SDL would otherwise fall back to its offscreen
  // driver and "open" a display nobody sees.  SDL_VIDEODRIVER in the
  // environment still wins.
  // Only the desktops the environment names are tried, so that without
  // one no client library gets to print its own complaint.
  const std::string drivers = DesktopDrivers();
  if (drivers.empty()) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
  // The X error handler SDL finds is the one it puts back as it quits,
  // before it closes its connections and reads what the server still had
  // for them (a wake-up another thread sent to a window just destroyed):
  // ours then, not Xlib's, which would end the process on it.
  OutliveStaleWindowErrors();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no X11 or Wayland desktop could be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (SDL_GetNumVideoDisplays() < 1) {
    error = "the desktop reports no screen";
    SDL_Quit();
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  std::unique_ptr<SdlDisplay> display(new SdlDisplay());
  if (driver == "x11") {
    OutliveStaleWindowErrors();
    EndOnBrokenConnection(EndForLostDisplay);
    display->x11Driver_ = true;
  }
  if (driver == "wayland" && !(display->wayland_ = WaylandDesktop::Open())) {
    error = "the Wayland compositor offers no shared memory for windows";
    return nullptr;
  }
  if (display->x11Driver_) {
    const X11Resolution resolution = QueryResolution();
    display->xftDpi_ = resolution.xftDpi;
    display->screenDpiX_ = resolution.screenDpiX;
    display->screenDpiY_ = resolution.screenDpiY;
  }
  // One event type for every watched descriptor: SDL never takes one back.
  if (const Uint32 type = SDL_RegisterEvents(1); type != static_cast<Uint32>(-1)) display->wakeType_ = type;
  SDL_StartTextInput();
  // Real tones for DosBeep and WinAlarm, from an audio device opened at
  // the first tone, never before.
  vexlor::kernel::SetSoundOutput(std::make_unique<LazySdlSound>());
  display->installedSound_ = true;
  return display;
}

SdlDisplay::~SdlDisplay() {
  waker_.reset();  // its thread ends before SDL does
  x11_.reset();    // its window is on SDL's connection
  if (installedSound_) vexlor::kernel::SetSoundOutput(nullptr);
  if (buttonsHeld_ > 0) SDL_CaptureMouse(SDL_FALSE);
  for (auto& [kind, cursor] : cursors_) SDL_FreeCursor(cursor);
  wayland_.reset();  // its objects live on SDL's connection
  SDL_Quit();
}

ScreenInfo SdlDisplay::Screen() const {
  ScreenInfo info;
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 || SDL_GetDisplayBounds(0, &bounds) == 0) {
    info.x = bounds.x;
    info.y = bounds.y;
    info.width = bounds.w;
    info.height = bounds.h;
  }
  if (wayland_) {
    // A Wayland desktop sizes everything through the output's scale.
    info.width = wayland_->Scale().Pixels(info.width);
    info.height = wayland_->Scale().Pixels(info.height);
  }
  const ScreenDpi dpi = Dpi();
  info.dpiX = dpi.x;
  info.dpiY = dpi.y;
  return info;
}

// From what SDL learnt of the screens when it started (RandR's sizes) and
// the X resource and screen size read when the display opened: nothing is
// asked of the host.
ScreenDpi SdlDisplay::Dpi() const {
  if (wayland_) {
    const int dpi = wayland_->Scale().Dpi();
    return {dpi, dpi};
  }
  float ddpi = 0, hdpi = 0, vdpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0) hdpi = vdpi = 0;
  return {ChooseDpi(xftDpi_, hdpi, screenDpiX_), ChooseDpi(xftDpi_, vdpi, screenDpiY_)};
}

std::unique_ptr<HostWindow> SdlDisplay::CreateWindow(const WindowSpec& spec) {
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(spec, wayland_.get(), error);
  if (window && x11Driver_ && !x11_) {
    x11_ = x11::X11Desktop::For(window->Host());
    // Setting the X11 back end's event filter discards SDL's queue, and a
    // wake-up the waker pushed before with it: let it look again.
    if (waker_) waker_->Rearm();
  }
  if (window && x11_ && spec.kind != WindowKind::Popup) window->TakeDrops(x11_->AcceptDrops(window->Host()));
  if (window && mainWindowId_ == 0 && spec.kind == WindowKind::Frame) {
    mainWindowId_ = window->Id();
    window->LeadScale();
  }
  return window;
}

void SdlDisplay::SetCursor(Cursor cursor) {
  auto found = cursors_.find(cursor);
  if (found == cursors_.end()) {
    SDL_Cursor* created = SDL_CreateSystemCursor(SystemCursorFor(cursor));
    if (!created) return;
    found = cursors_.emplace(cursor, created).first;
  }
  SDL_SetCursor(found->second);
}

// SDL answers the window manager's pings while it reads the host's events;
// what it reads stays in its queue for WaitEvent, but for the Esc key.
bool SdlDisplay::KeepAlive() {
  constexpr Uint32 kIntervalMs = 50;
  const Uint32 now = SDL_GetTicks();
  if (pumpedOnce_ && !SDL_TICKS_PASSED(now, lastPump_ + kIntervalMs)) return false;
  pumpedOnce_ = true;
  lastPump_ = now;
  SDL_PumpEvents();
  bool escPressed = false;
  SDL_FilterEvents(
      [](void* pressed, SDL_Event* event) -> int {
        if (event->type != SDL_KEYDOWN || event->key.keysym.sym != SDLK_ESCAPE) return 1;
        *static_cast<bool*>(pressed) = true;
        return 0;  // taken: it stops the operation and does nothing else
      },
      &escPressed);
  return escPressed;
}

namespace {

uint16_t InputInSdlQueue() {
  auto has = [](Uint32 first, Uint32 last) { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, first, last) > 0; };
  uint16_t kinds = 0;
  if (has(SDL_KEYDOWN, SDL_TEXTINPUT)) kinds |= kInputKeys;
  if (has(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP)) kinds |= kInputButtons;
  if (has(SDL_MOUSEMOTION, SDL_MOUSEMOTION)) kinds |= kInputMotion;
  if (has(SDL_MOUSEWHEEL, SDL_MOUSEWHEEL)) kinds |= kInputWheel;
  return kinds;
}

}  // namespace

uint16_t SdlDisplay::WaitingInput() {
  if (const uint16_t kinds = InputInSdlQueue()) return kinds;
  SDL_PumpEvents();
  return InputInSdlQueue();
}

std::string SdlDisplay::ClipboardText(size_t atMost) const {
  if (x11Driver_) return x11_ ? x11_->Clipboard(atMost) : std::string();
  if (!SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string out(text);
  SDL_free(text);
  if (out.size() > atMost) out.resize(atMost);
  return out;
}

void SdlDisplay::SetClipboardText(const std::string& utf8) {
  if (x11Driver_) {
    if (x11_) x11_->SetClipboard(utf8);
    return;
  }
  SDL_SetClipboardText(utf8.c_str());
}

void SdlDisplay::SetPrimarySelection(std::function<std::string()> render) {
  if (x11_) x11_->SetPrimary(std::move(render));
}

std::string SdlDisplay::PrimarySelectionText(size_t atMost) const {
  return x11_ ? x11_->Primary(atMost) : std::string();
}

void SdlDisplay::WatchDescriptor(int fd) {
  waker_.reset();
  wakeTaken_ = false;
  if (fd >= 0) waker_ = std::make_unique<DescriptorWaker>(fd, wakeType_);
}

int SdlDisplay::RefreshRate() {
  if (refreshRate_ == 0) {
    SDL_DisplayMode mode{};
    refreshRate_ = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  }
  return refreshRate_;
}

bool SdlDisplay::WaitEvent(Event& event, int timeoutMs) {
  // The caller has read the descriptor since the last wake-up it took.
  if (wakeTaken_ && waker_) waker_->Rearm();
  wakeTaken_ = false;
  const Uint32 deadline = SDL_GetTicks() + static_cast<Uint32>(std::max(timeoutMs, 0));
  for (;;) {
    if (FollowMainWindowScale() || FollowXftDpi()) {
      event = Event{};
      event.type = Event::Type::ResolutionChanged;
      return true;
    }
    SDL_Event in;
    int got;
    if (timeoutMs < 0) {
      got = SDL_WaitEvent(&in);
    } else {
      const Uint32 now = SDL_GetTicks();
      const int left = SDL_TICKS_PASSED(now, deadline) ? 0 : static_cast<int>(deadline - now);
      got = left > 0 ? SDL_WaitEventTimeout(&in, left) : SDL_PollEvent(&in);
    }
    if (!got) return false;
    event = Event{};
    if (waker_ && waker_->IsWake(in)) {
      waker_->Taken();
      event.type = Event::Type::Wake;
      wakeTaken_ = true;
      return true;
    }
    if (Translate(in, event)) return true;
  }
}

void SdlDisplay::TrackCapture(bool buttonDown) {
  // The pointer stays ours while a button is held, even outside the window.
  if (buttonDown) {
    if (buttonsHeld_++ == 0) SDL_CaptureMouse(SDL_TRUE);
  } else if (buttonsHeld_ > 0 && --buttonsHeld_ == 0) {
    SDL_CaptureMouse(SDL_FALSE);
  }
}

bool SdlDisplay::Translate(const SDL_Event& in, Event& out) {
  switch (in.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyTranslation key = TranslateKey(in.key.keysym);
      out.type = Event::Type::Key;
      out.window = in.key.windowID;
      out.virtualKey = key.virtualKey;
      out.scanCode = key.scanCode;
      out.character = key.character;
      out.modifiers = key.modifiers;
      out.keyUp = in.type == SDL_KEYUP;
      out.repeat = in.key.repeat != 0;
      out.heldAtFocus = focusHeld_.HeldAtFocus(in.key);
      return true;
    }
    case SDL_TEXTINPUT:
      out.type = Event::Type::Text;
      out.window = in.text.windowID;
      out.text = in.text.text;
      return !out.text.empty();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      focusHeld_.Input();
      out.button = PmButton(in.button.button);
      if (out.button == 0) return false;
      out.type = Event::Type::MouseButton;
      out.window = in.button.windowID;
      out.buttonUp = in.type == SDL_MOUSEBUTTONUP;
      out.x = ScaleOf(out.window).Pixels(in.button.x);
      out.y = ScaleOf(out.window).Pixels(in.button.y);
      SdlWindow::RouteToInset(out.window, out.x, out.y);
      out.clicks = in.button.clicks;
      TrackCapture(!out.buttonUp);
      return true;
    }
    case SDL_MOUSEMOTION:
      out.type = Event::Type::MouseMove;
      out.window = in.motion.windowID;
      out.x = ScaleOf(out.window).Pixels(in.motion.x);
      out.y = ScaleOf(out.window).Pixels(in.motion.y);
      SdlWindow::RouteToInset(out.window, out.x, out.y);
      return true;
    case SDL_MOUSEWHEEL: {
      focusHeld_.Input();
      const int sign = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      out.type = Event::Type::Wheel;
      out.window = in.wheel.windowID;
      out.wheelX = sign * in.wheel.x;
      out.wheelY = sign * in.wheel.y;
      out.x = ScaleOf(out.window).Pixels(in.wheel.mouseX);
      out.y = ScaleOf(out.window).Pixels(in.wheel.mouseY);
      SdlWindow::RouteToInset(out.window, out.x, out.y);
      out.modifiers = ModifiersHeld();
      return out.wheelX != 0 || out.wheelY != 0;
    }
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(in.window, out);
    case SDL_QUIT:
      out.type = Event::Type::Quit;
      return true;
    case SDL_DROPFILE:
      return TranslateDrop(in.drop, out);
    default:
      return false;
  }
}

// SDL reads the outputs a surface enters and leaves, and their scales, and
// gives a window of another scale a new size in pixels (the same in window
// coordinates); a compositor with fractional scales says the one it
// prefers for the surface.  The program draws all its windows at one
// resolution: that of the outputs its main window is on.
bool SdlDisplay::FollowMainWindowScale() {
  if (!wayland_ || mainWindowId_ == 0) return false;
  const SdlWindow* main = SdlWindow::FromId(mainWindowId_);
  if (main == nullptr) return false;
  const WindowScale scale =
      wayland_->Fractional() ? wayland_->PreferredScale() : WindowScale::Whole(main->HostScale());
  if (scale == wayland_->Scale()) return false;
  if (common::trace::On(common::trace::kDisplay))
    common::trace::Write(common::trace::kDisplay, "Scale " + std::to_string(wayland_->Scale().per120) +
                                                      "/120 to " + std::to_string(scale.per120) + "/120");
  wayland_->SetScale(scale);  // every window rescaled
  return true;
}

// A desktop that changes its scale on X11 sets Xft.dpi anew (xrdb, the
// desktop's settings daemon): the windows keep their pixels, the program
// its fonts and chrome for the new resolution.
bool SdlDisplay::FollowXftDpi() {
  if (!x11_ || !x11_->TakeResourcesChanged()) return false;
  const std::optional<int> dpi = QueryResolution().xftDpi;
  if (dpi == xftDpi_) return false;
  xftDpi_ = dpi;
  return true;
}

bool SdlDisplay::TranslateWindowEvent(const SDL_WindowEvent& in, Event& out) {
  out.window = in.windowID;
  if (SdlWindow* window = SdlWindow::FromId(in.windowID)) window->HostStateChanged();
  const bool sized = in.event == SDL_WINDOWEVENT_RESIZED || in.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     in.event == SDL_WINDOWEVENT_DISPLAY_CHANGED;
  if (sized && in.windowID == mainWindowId_ && FollowMainWindowScale()) {
    out.type = Event::Type::ResolutionChanged;
    return true;
  }
  switch (in.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out.type = Event::Type::Close;
      return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      out.width = in.data1;
      out.height = in.data2;
      SdlWindow* window = SdlWindow::FromId(in.windowID);
      if (window && !window->HostResized(out.width, out.height)) return false;
      out.type = Event::Type::Resized;
      return true;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
      out.type = Event::Type::Minimized;
      return true;
    case SDL_WINDOWEVENT_MOVED:
      out.type = Event::Type::Moved;
      out.x = ScaleOf(in.windowID).Pixels(in.data1);
      out.y = ScaleOf(in.windowID).Pixels(in.data2);
      if (SdlWindow* window = SdlWindow::FromId(in.windowID)) window->HostMoved(out.x, out.y);
      return true;
    case SDL_WINDOWEVENT_EXPOSED:
      // The surface still holds the pixels: show them again at once.
      if (SdlWindow* window = SdlWindow::FromId(in.windowID)) window->PresentAll();
      out.type = Event::Type::Exposed;
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focusHeld_.Focused(in.timestamp);
      out.type = Event::Type::FocusGained;
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.type = Event::Type::FocusLost;
      return true;
    default:
      return false;
  }
}

}  // namespace sdl
}  // namespace display
