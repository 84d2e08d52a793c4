// Painting under a stream of input: at most one paint a display frame.
//
// While presses (keys, buttons, the wheel) keep arriving, a paint that
// would come less than a display frame after the last one is held: the
// message loop waits for the input on its way first (it moves the view,
// the program marks instead of painting, WinPaintsHeld), and paints when
// the frame is over or when no input came for kStreamGapMs, the end of the
// stream.  A press after a quiet time is painted at once, as before.
#pragma once

#include <cstdint>

#include "platform/display/display.h"

namespace win {

// A stream's presses come closer together than this; none for this long
// ends it.
inline constexpr int kStreamGapMs = 2;

// Counts a press (a key or a button going down, a turn of the wheel).
void NoteInputEvent(const display::Event& event);
// A WM_PAINT was sent.
void NotePainted();
// True while a paint now would be a second one in the display frame of
// the last and presses have arrived since it.
bool PaintsHeld();
// How long to wait for more input while paints are held.
int HoldWaitMs();
// The wait saw no input: the stream is over, the paint comes now.
void EndHold();

}  // namespace win
