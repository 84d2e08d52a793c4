#include "platform/win/event_source.h"

#include <optional>

namespace win {

namespace {
std::optional<display::Event>& HeldBack() {
  static std::optional<display::Event> event;
  return event;
}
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
