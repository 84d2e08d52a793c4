/*
 * Keeps timers as records with a due time in System().timers and turns them into messages only
 * when asked. WinStartTimer adds or resets a record, TakeExpiredTimer makes a WM_TIMER from one
 * that is due, and TimeUntilNextTimer tells a waiting caller how long it may sleep. No WM_TIMER is
 * stored here, so a timer that is served late gives one message, not one for each missed interval.
 */
#include "platform/win/timers.h"

#include <algorithm>

#include "platform/win/window_system.h"

namespace win {

bool TakeExpiredTimer(QMSG& msg, const MessageFilter& filter, bool remove) {
  uint64_t now = Now();
  // Among several due timers the first in the list wins, not the one due longest. One that the
  // filter holds back stays due.
  for (Timer& t : System().timers) {
    if (t.due > now) continue;
    QMSG m{t.hwnd, WM_TIMER, MPFROMSHORT(t.id), nullptr, static_cast<ULONG>(now), {0, 0}};
    if (!filter.Matches(m)) continue;
    // The next interval counts from now: a 100 ms timer due at 1000 and taken at 1350 is next due
    // at 1450. Without remove it stays due and is found again.
    if (remove) t.due = now + t.interval;
    msg = m;
    return true;
  }
  return false;
}

int TimeUntilNextTimer() {
  auto& timers = System().timers;
  if (timers.empty()) return -1;
  uint64_t now = Now();
  uint64_t due = timers.front().due;
  for (const Timer& t : timers) due = std::min(due, t.due);
  // The times are unsigned, so a due time in the past is caught before the subtraction could wrap;
  // the cap keeps the result within an int.
  return due <= now ? 0 : static_cast<int>(std::min<uint64_t>(due - now, 1u << 30));
}

void StopWindowTimers(HWND hwnd) {
  auto& timers = System().timers;
  std::erase_if(timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace win

// A timer of a window; NULLHANDLE windows are not supported (no thread
// messages on this single queue).  Restarting a running timer resets it.
USHORT WinStartTimer(HAB, HWND hwnd, USHORT idTimer, USHORT dtTimeout) {
  if (!win::FindWindow(hwnd)) return 0;
  auto& timers = win::System().timers;
  // With an interval of 0 a timer would be due again the moment it was taken.
  uint64_t interval = std::max<USHORT>(dtTimeout, 1);
  for (win::Timer& t : timers)
    if (t.hwnd == hwnd && t.id == idTimer) {
      t.interval = interval;
      t.due = win::Now() + interval;
      return idTimer;
    }
  timers.push_back({hwnd, idTimer, interval, win::Now() + interval});
  return idTimer == 0 ? 1 : idTimer;
}

BOOL WinStopTimer(HAB, HWND hwnd, USHORT idTimer) {
  auto& timers = win::System().timers;
  auto n = std::erase_if(timers, [&](const win::Timer& t) { return t.hwnd == hwnd && t.id == idTimer; });
  return n ? TRUE : FALSE;
}
