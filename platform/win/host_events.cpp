#include "platform/win/host_events.h"

#include "platform/win/controls/menu.h"
#include "platform/win/event_source.h"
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

// The modal dialog over `owner`, a frame it disables: the active frame,
// when `owner` is in its owner chain.
Window* ModalDialogOver(const Window& owner) {
  Window* active = FindWindow(System().active);
  if (active == nullptr || active == &owner) return nullptr;
  for (Window* o = FindWindow(active->owner); o != nullptr; o = FindWindow(o->owner))
    if (TopLevelOf(*o) == &owner) return active;
  return nullptr;
}

}  // namespace

void HandleFocusGained(const display::Event& event) {
  Window* top = TopLevelOfHost(event.window);
  if (top == nullptr) return;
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
  // The host reports a move of its focus between two of our windows as a
  // loss and a gain, sent together: the gain decides where it went.
  display::Event next;
  if (PollEvent(next, 0)) {
    UngetEvent(next);
    if (next.type == display::Event::Type::FocusGained && TopLevelOfHost(next.window) != nullptr) return;
  }
  const HWND focus = System().focus;
  if (controls::IsMenuActive(focus)) WinSendMsg(focus, MM_ENDMENUMODE, MPFROMSHORT(TRUE), nullptr);
}

}  // namespace win
