/*
 * Passes the display's events on to the caller, with a single slot in front of the display. Both
 * polls look in that slot first and turn to the current display only when it is empty, so an event
 * put back is seen before newer ones. The slot is part of the state System() returns, so both
 * polls share it. An event fresh from the display is written to the trace when the display trace
 * is on.
 */
#include "platform/win/event_source.h"

#include <cstdio>
#include <string>

#include "platform/common/trace.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

std::optional<display::Event>& HeldBack() { return System().heldBack; }

const char* EventName(display::Event::Type type) {
  using Type = display::Event::Type;
  switch (type) {
    case Type::None: return "None";
    case Type::Key: return "Key";
    case Type::Text: return "Text";
    case Type::MouseButton: return "MouseButton";
    case Type::MouseMove: return "MouseMove";
    case Type::Wheel: return "Wheel";
    case Type::Close: return "Close";
    case Type::Resized: return "Resized";
    case Type::Moved: return "Moved";
    case Type::Minimized: return "Minimized";
    case Type::FocusGained: return "FocusGained";
    case Type::FocusLost: return "FocusLost";
    case Type::Exposed: return "Exposed";
    case Type::Quit: return "Quit";
    case Type::DropFile: return "DropFile";
    case Type::Wake: return "Wake";
    case Type::ResolutionChanged: return "ResolutionChanged";
  }
  return "?";
}

// One trace line: the event's kind, its host window and the fields its
// kind uses.
[[gnu::cold, gnu::noinline]] void TraceEvent(const display::Event& e) {
  using Type = display::Event::Type;
  // Kinds without a case below are traced with just their name and window. snprintf cuts longer
  // fields to 159 characters and the terminator, so a long text or dropped path can lose its end
  // and its closing quote.
  char fields[160] = "";
  switch (e.type) {
    case Type::Key:
      std::snprintf(fields, sizeof fields, " vk=0x%X scan=0x%X char=0x%X mods=0x%X%s%s", e.virtualKey, e.scanCode,
                    e.character, e.modifiers, e.keyUp ? " up" : " down", e.repeat ? " repeat" : "");
      break;
    case Type::Text:
    case Type::DropFile: std::snprintf(fields, sizeof fields, " text=\"%s\"", e.text.c_str()); break;
    case Type::MouseButton:
      std::snprintf(fields, sizeof fields, " x=%d y=%d button=%d%s clicks=%d mods=0x%X", e.x, e.y, e.button,
                    e.buttonUp ? " up" : " down", e.clicks, e.modifiers);
      break;
    case Type::MouseMove: std::snprintf(fields, sizeof fields, " x=%d y=%d", e.x, e.y); break;
    case Type::Wheel:
      std::snprintf(fields, sizeof fields, " x=%d y=%d wheelX=%d wheelY=%d mods=0x%X", e.x, e.y, e.wheelX, e.wheelY,
                    e.modifiers);
      break;
    case Type::Resized: std::snprintf(fields, sizeof fields, " width=%d height=%d", e.width, e.height); break;
    case Type::Moved: std::snprintf(fields, sizeof fields, " x=%d y=%d", e.x, e.y); break;
    default: break;
  }
  common::trace::Write(common::trace::kDisplay,
                       std::string(EventName(e.type)) + " window=" + std::to_string(e.window) + fields);
}

}  // namespace

bool PollEvent(display::Event& event, int timeoutMs) {
  // A held event needs neither a display nor a wait, whatever the timeout, and gets no trace line
  // here.
  if (HeldBack()) {
    event = *HeldBack();
    HeldBack().reset();
    return true;
  }
  display::Display* d = display::CurrentDisplay();
  // Without a display this fails at once instead of waiting out the timeout.
  if (!d || !d->WaitEvent(event, timeoutMs)) return false;
  if (common::trace::On(common::trace::kDisplay)) TraceEvent(event);
  return true;
}

bool PollInput(display::Event& event, int timeoutMs) {
  // Empties the same slot as PollEvent, so an event put back goes to whichever of the two is
  // called first.
  if (HeldBack()) {
    event = *HeldBack();
    HeldBack().reset();
    return true;
  }
  display::Display* d = display::CurrentDisplay();
  if (!d || !d->WaitForInput(event, timeoutMs)) return false;
  if (common::trace::On(common::trace::kDisplay)) TraceEvent(event);
  return true;
}

// There is room for one event: a second one put back before a poll replaces the first, which is
// then lost.
void UngetEvent(const display::Event& event) { HeldBack() = event; }

void ResetEvents() { HeldBack().reset(); }

}  // namespace win
