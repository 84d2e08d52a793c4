#include "platform/win/event_source.h"

#include "platform/win/window_system.h"

namespace win {

namespace {
std::optional<display::Event>& HeldBack() { return System().heldBack; }
}  // namespace

bool PollEvent(display::Event& event, int timeoutMs) {
  if (HeldBack()) {
    event = *HeldBack();
    HeldBack().reset();
    return true;
  }
  display::Display* d = display::CurrentDisplay();
  return d && d->WaitEvent(event, timeoutMs);
}

void UngetEvent(const display::Event& event) { HeldBack() = event; }

void ResetEvents() { HeldBack().reset(); }

}  // namespace win
