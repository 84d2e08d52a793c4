// The message pump: the queue's posted messages and translated input in
// order, then WM_PAINT for the topmost window with an update region, then
// expired timers; the loop translates display events as they come and
// waits on the display only when none of these is there.
#pragma once

#include "platform/win/queue.h"
#include "pm/win.h"

namespace win {

// Takes (or with remove false, copies) the next message.  With wait false it
// returns false when nothing is there; with wait true it waits for input or
// a timer.  Every WM_CHAR removed goes through the accelerator translation.
bool NextMessage(QMSG& msg, const MessageFilter& filter, bool remove, bool wait);

}  // namespace win
