#include "platform/win/host_events.h"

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
      LONG newY = ScreenHeight() - event.y - top->cy;
      SetWindowPosition(*top, NULLHANDLE, event.x, newY, top->cx, top->cy, SWP_MOVE, true);
      break;
    }
    case Type::Exposed:
      if (top->host) top->host->Present(top->host->Pixels().Bounds());
      break;
    default: break;
  }
}

}  // namespace win
