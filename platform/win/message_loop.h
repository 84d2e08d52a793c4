// The one message queue: posted messages and translated input in order,
// then WM_PAINT for the topmost window with an update region, then expired
// timers; the loop waits on the display only when none of these is there.
#pragma once

#include "pm/win.h"

namespace win {

struct MessageFilter {
  HWND hwnd = NULLHANDLE;  // NULLHANDLE: every window; else the window and its descendants
  USHORT first = 0;        // first == last == 0: every message
  USHORT last = 0;
  bool Matches(const QMSG& msg) const;
};

// Takes (or with remove false, copies) the next message.  With wait false it
// returns false when nothing is there; with wait true it waits for input or
// a timer.  Every WM_CHAR removed goes through the accelerator translation.
bool NextMessage(QMSG& msg, const MessageFilter& filter, bool remove, bool wait);

// Appends a message to the queue (posted messages and translated input).
void Enqueue(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace win
