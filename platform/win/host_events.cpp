#include "platform/win/host_events.h"

#include <algorithm>
#include <vector>

#include "platform/win/controls/frame.h"
#include "platform/win/controls/menu.h"
#include "platform/win/focus.h"
#include "platform/win/geometry.h"
#include "platform/win/host_windows.h"
#include "platform/win/layout.h"
#include "platform/win/queue.h"
#include "platform/win/window_system.h"

namespace win {

void HandleHostEvent(const display::Event& event) {
  Window* top = TopLevelOfHost(event.window);
  if (!top) return;
  using Type = display::Event::Type;
  switch (event.type) {
    case Type::Close:
      // A frame disabled by a modal dialog does not close under it.
      if (!top->Disabled()) Enqueue(top->handle, WM_CLOSE, nullptr, nullptr);
      break;
    case Type::Resized: {
      // The host keeps the top edge where it is.
      LONG newY = top->y + top->cy - event.height;
      SetWindowPosition(*top, NULLHANDLE, top->x, newY, event.width, event.height, SWP_SIZE | SWP_MOVE,
                        true);
      break;
    }
    case Type::Moved: {
      const POINTL at = PositionFromHost(*top, event.x, event.y);
      SetWindowPosition(*top, NULLHANDLE, at.x, at.y, top->cx, top->cy, SWP_MOVE, true);
      break;
    }
    case Type::Minimized:
      // A dialog has no minimise button, but a window manager may minimise
      // it anyway (with its owner): it comes back at once, so that the
      // modal loop always has a window to answer it.  Any other window
      // gives up the keys, which never stay with a window that cannot be
      // seen.
      if ((top->style & FS_DLGBORDER) != 0 && top->host) {
        top->host->Raise();
      } else {
        FocusLeaving(*top);
      }
      break;
    case Type::Exposed:
      if (top->host) top->host->Present(top->host->Pixels().Bounds());
      break;
    default: break;
  }
}

namespace {

LONG Rescaled(LONG value, LONG to, LONG from) { return from > 0 ? value * to / from : value; }

// A dialog's controls were placed in dialog units: they keep their place in
// them, the dialog grown or shrunk by the new resolution.
void RescaleControls(const Window& dialog, LONG toX, LONG fromX, LONG toY, LONG fromY) {
  const std::vector<HWND> children = dialog.children;
  for (HWND h : children) {
    const Window* c = FindWindow(h);
    if (c == nullptr) continue;
    WinSetWindowPos(h, NULLHANDLE, static_cast<SHORT>(Rescaled(c->x, toX, fromX)),
                    static_cast<SHORT>(Rescaled(c->y, toY, fromY)), static_cast<SHORT>(Rescaled(c->cx, toX, fromX)),
                    static_cast<SHORT>(Rescaled(c->cy, toY, fromY)), SWP_MOVE | SWP_SIZE);
  }
}

// A top-level window takes the size and place the host gave its pixels
// with the new resolution (Wayland: the window keeps its size on the
// desktop); one whose pixels the host left as they were (X11, where only
// Xft.dpi changed) is sized by the window system in the same proportion,
// its top-left corner kept.
void FollowHostSize(Window& top, const display::ScreenDpi& was, const display::ScreenDpi& now) {
  const display::Surface& pixels = top.host->Pixels();
  const HostSize before = HostSizeOf(top);
  const LONG oldCx = top.cx, oldCy = top.cy;
  if (pixels.Width() != before.width || pixels.Height() != before.height) {
    int hx = 0, hy = 0;
    top.host->QueryPosition(hx, hy);
    const POINTL at = PositionFromHost(pixels.Height(), hx, hy);
    SetWindowPosition(top, NULLHANDLE, at.x, at.y, pixels.Width(), pixels.Height(), SWP_SIZE | SWP_MOVE, true);
  } else {
    const LONG cx = std::max<LONG>(Rescaled(top.cx, now.x, was.x), 1);
    const LONG cy = std::max<LONG>(Rescaled(top.cy, now.y, was.y), 1);
    WinSetWindowPos(top.handle, NULLHANDLE, static_cast<SHORT>(top.x), static_cast<SHORT>(top.y + top.cy - cy),
                    static_cast<SHORT>(cx), static_cast<SHORT>(cy), SWP_SIZE | SWP_MOVE);
  }
  if ((top.style & FS_DLGBORDER) != 0) RescaleControls(top, top.cx, oldCx, top.cy, oldCy);
}

}  // namespace

void HandleResolutionChanged() {
  // An open pull-down was laid out for the old resolution.
  const HWND focus = System().focus;
  if (controls::IsMenuActive(focus)) WinSendMsg(focus, MM_ENDMENUMODE, MPFROMSHORT(TRUE), nullptr);
  const display::ScreenDpi was = System().laidOutDpi;
  const display::Display* d = display::CurrentDisplay();
  const display::ScreenDpi now = d != nullptr ? d->Dpi() : was;
  System().laidOutDpi = now;
  const std::vector<HWND> tops = System().topLevels;
  for (HWND h : tops)
    if (Window* top = FindWindow(h); top != nullptr && top->host) FollowHostSize(*top, was, now);
  for (HWND h : tops) {
    if (!controls::IsFrame(h)) continue;
    WinSendMsg(h, WM_SYSVALUECHANGED, MPFROMSHORT(SV_SWAPBUTTON), MPFROMSHORT(SV_CYPOINTER));
    WinInvalidateRect(h, nullptr, TRUE);
  }
}

namespace {

// The modal dialog over `owner`, a frame it disables: the active frame,
// when `owner` is in its owner chain.
Window* ModalDialogOver(const Window& owner) {
  Window* active = FindWindow(System().active);
  if (active == nullptr || active == &owner) return nullptr;
  for (Window* o = FindWindow(active->owner); o != nullptr; o = FindWindow(o->owner))
    if (TopLevelOf(*o) == &owner) return active;
  return nullptr;
}

// How long a loss of the host's focus waits for a gain before it counts.
constexpr uint64_t kFocusMoveMs = 250;

}  // namespace

void HandleFocusGained(const display::Event& event) {
  Window* top = TopLevelOfHost(event.window);
  if (top == nullptr) return;
  System().hostFocusLeftAt.reset();
  // A frame under a modal dialog takes no keys: the dialog comes to the
  // front with them, shown again if the user had minimised it (the keys
  // never stay with a window that cannot be seen).
  if (top->Disabled()) {
    Window* dialog = ModalDialogOver(*top);
    if (dialog != nullptr && dialog->host) dialog->host->ShowAgain();
    return;
  }
  HostActivated(*top);
}

void HandleFocusLost(const display::Event&) {
  if (controls::IsMenuActive(System().focus)) System().hostFocusLeftAt = Now();
}

bool EndMenuAfterFocusLeft() {
  WindowSystem& ws = System();
  if (!ws.hostFocusLeftAt || Now() < *ws.hostFocusLeftAt + kFocusMoveMs) return false;
  ws.hostFocusLeftAt.reset();
  const HWND focus = ws.focus;
  if (!controls::IsMenuActive(focus)) return false;
  WinSendMsg(focus, MM_ENDMENUMODE, MPFROMSHORT(TRUE), nullptr);
  return true;
}

int TimeUntilFocusLeftDue() {
  const std::optional<uint64_t>& left = System().hostFocusLeftAt;
  if (!left) return -1;
  const uint64_t now = Now(), due = *left + kFocusMoveMs;
  return due <= now ? 0 : static_cast<int>(due - now);
}

}  // namespace win
