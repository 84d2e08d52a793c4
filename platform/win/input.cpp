/*
 * Sends each display event by its type to the handler that acts on it, after NoteInputEvent has
 * seen it.
 */
#include "platform/win/input.h"

#include "platform/win/file_drops.h"
#include "platform/win/host_waits.h"
#include "platform/win/host_events.h"
#include "platform/win/keyboard.h"
#include "platform/win/mouse.h"
#include "platform/win/paint_pacing.h"
#include "platform/win/queue.h"

namespace win {

void HandleDisplayEvent(const display::Event& event) {
  using Type = display::Event::Type;
  NoteInputEvent(event);
  switch (event.type) {
    case Type::Key: HandleKeyEvent(event); break;
    case Type::Text: HandleTextEvent(event); break;
    case Type::MouseButton:
    case Type::MouseMove: HandleMouseEvent(event); break;
    case Type::Wheel: HandleWheelEvent(event); break;
    case Type::Quit: Enqueue(NULLHANDLE, WM_QUIT, nullptr, nullptr); break;
    // These share one handler, which finds the top-level window by its host id and drops the event
    // when there is none.
    case Type::Close:
    case Type::Resized:
    case Type::Moved:
    case Type::Minimized:
    case Type::Exposed: HandleHostEvent(event); break;
    case Type::DropFile: HandleDroppedFile(event); break;
    // The event itself is not passed on: TakeWakes polls the descriptors to find the readable
    // ones.
    case Type::Wake: TakeWakes(); break;
    case Type::FocusGained: HandleFocusGained(event); break;
    case Type::FocusLost: HandleFocusLost(event); break;
    case Type::ResolutionChanged: HandleResolutionChanged(); break;
    case Type::None: break;
  }
}

}  // namespace win
