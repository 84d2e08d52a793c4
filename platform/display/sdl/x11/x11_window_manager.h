// What an X11 window manager is told and asked about a window, beyond what
// SDL does: the buttons and functions it may offer (_MOTIF_WM_HINTS), the
// decorations it puts around the window (_NET_FRAME_EXTENTS, asked for
// before the window is first shown with _NET_REQUEST_FRAME_EXTENTS), and
// moving the decorated frame so that the window's pixels land where asked.
// The hints and extents do nothing (or report nothing) for a window that
// SDL does not drive through X11; placing works on every host.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

struct _XDisplay;  // Xlib's Display

namespace display::sdl::x11 {

// What a decorated window may offer: a dialog moves and closes; a frame
// also minimises and maximises when it has those buttons, and is resized
// when resizable.
struct WindowOffer {
  bool dialog = false;
  bool resizable = false;
  bool systemMenu = false;
  bool minimize = false;
  bool maximize = false;
};

// The decorations around a window's pixels, in pixels on each side.
struct Sides {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Offers the window manager only what `offer` asks for.
void SetWindowManagerHints(SDL_Window* window, const WindowOffer& offer);

// The decorations around the window as the window manager last reported
// them; nothing when it has not (or none runs).
std::optional<Sides> ReadFrameExtents(SDL_Window* window);

// Asks a running window manager that offers it what decorations it would
// put around the window; false when none runs or it does not offer that.
// The answer comes as a property of the window, so the caller goes on
// meanwhile and waits for it when it needs it (AwaitFrameExtents).
bool AskFrameExtents(SDL_Window* window);

// The answer to AskFrameExtents, asked at `askedAt` (SDL_GetTicks), waiting
// for it until 200 ms after the question at most.
std::optional<Sides> AwaitFrameExtents(SDL_Window* window, Uint32 askedAt);

// Places the window so that its pixels' top-left corner is at (x, y) of
// the screen, its decorations (`extents`) around it.
void PlaceInsideFrame(SDL_Window* window, int x, int y, const Sides& extents);

// While it lives, a window that is not shown is moved and sized by the X
// server at once.  A window manager leaves a window it does not manage yet
// as it is asked, but it is asked first, and SDL, after each move or size,
// waits in steps of 10 ms until the window has changed; here the window
// asks no one for that time (override-redirect), and is the window
// manager's again before it is shown.  Nothing for a window the window
// manager has taken (shown or minimised), a popup or one that SDL does not
// drive through X11.
class UnmappedConfigure {
 public:
  explicit UnmappedConfigure(SDL_Window* window);
  ~UnmappedConfigure();
  UnmappedConfigure(const UnmappedConfigure&) = delete;
  UnmappedConfigure& operator=(const UnmappedConfigure&) = delete;

 private:
  void SetOverrideRedirect(int on);

  ::_XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace display::sdl::x11
