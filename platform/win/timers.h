// Timers: WM_TIMER for a window at an interval, after paints.
#pragma once

#include <cstdint>

#include "platform/win/queue.h"

namespace win {

// The next expired timer that the filter lets through, as a WM_TIMER
// message; with remove, the timer is set for its next interval.
bool TakeExpiredTimer(QMSG& msg, const MessageFilter& filter, bool remove);
// Milliseconds until the next timer is due (0 when one is due); -1 for none.
int TimeUntilNextTimer();
// Stops every timer of a window being destroyed.
void StopWindowTimers(HWND hwnd);

}  // namespace win
