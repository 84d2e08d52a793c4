/*
 * Decides whether a paint has to wait, from two fields shared through the window system:
 * pressSincePaint and paintedAt. A press sets the flag, and a paint stamps the time and clears it.
 * Paints are held while the flag is set and the last paint is less than a frame old.
 */
#include "platform/win/paint_pacing.h"

#include <algorithm>

#include "platform/win/window_system.h"
#include "pm/host.h"

namespace win {

namespace {

int FrameMs() {
  display::Display* d = display::CurrentDisplay();
  const int hz = d != nullptr ? d->RefreshRate() : 60;
  // The inner max prevents a division by zero and the outer one a frame of 0 ms; 60 Hz gives 16.
  return std::max(1, 1000 / std::max(1, hz));
}

}  // namespace

void NoteInputEvent(const display::Event& event) {
  using Type = display::Event::Type;
  const bool press = (event.type == Type::Key && !event.keyUp && !event.heldAtFocus) ||
                     (event.type == Type::MouseButton && !event.buttonUp) || event.type == Type::Wheel;
  if (press) System().pressSincePaint = true;
}

void NotePainted() {
  WindowSystem& system = System();
  system.paintedAt = Now();
  system.pressSincePaint = false;
}

bool PaintsHeld() {
  const WindowSystem& system = System();
  if (!system.pressSincePaint || !system.paintedAt) return false;
  return Now() - *system.paintedAt < static_cast<uint64_t>(FrameMs());
}

int HoldWaitMs() {
  const WindowSystem& system = System();
  if (!system.paintedAt) return 0;
  const uint64_t since = Now() - *system.paintedAt;
  const uint64_t frame = static_cast<uint64_t>(FrameMs());
  // 5 ms into a 16 ms frame, 11 remain, cut to kStreamGapMs.
  return since >= frame ? 0 : static_cast<int>(std::min<uint64_t>(frame - since, kStreamGapMs));
}

void EndHold() { System().pressSincePaint = false; }

}  // namespace win

BOOL WinPaintsHeld(HAB /*hab*/) { return win::Initialized() && win::PaintsHeld() ? TRUE : FALSE; }
