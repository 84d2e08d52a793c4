// DosSleep and DosBeep.
#include <sched.h>

#include <cerrno>
#include <ctime>

#include "platform/kernel/kernel_trace.h"
#include "platform/kernel/sound/sound.h"
#include "pm/dos.h"

namespace {

// The frequencies the tone generator accepts.
constexpr USHORT kLowestFrequency = 0x25;
constexpr USHORT kHighestFrequency = 0x7FFF;

}  // namespace

// Zero only yields the processor. Other values are split for nanosleep: 2500 ms becomes 2 s and
// 500000000 ns, and the remainder keeps the nanoseconds below one second.
static USHORT SleepCall(ULONG ulTime) {
  if (ulTime == 0) {
    sched_yield();
    return NO_ERROR;
  }
  timespec remaining{static_cast<time_t>(ulTime / 1000), static_cast<long>(ulTime % 1000) * 1000000L};
  // A signal does not cut the wait short.
  while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
  // A failure other than EINTR also ends the loop and still reports NO_ERROR.
  return NO_ERROR;
}

USHORT DosSleep(ULONG ulTime) {
  return vexlor::kernel::Traced("DosSleep", SleepCall(ulTime), ulTime);
}

// Both limits are inclusive. A frequency outside them is refused before the sound service is
// reached, while the duration is passed on unchecked.
static USHORT BeepCall(USHORT usFrequency, USHORT usDuration) {
  if (usFrequency < kLowestFrequency || usFrequency > kHighestFrequency) return ERROR_INVALID_FREQUENCY;
  vexlor::kernel::PlayTone(usFrequency, usDuration);
  return NO_ERROR;
}

USHORT DosBeep(USHORT usFrequency, USHORT usDuration) {
  return vexlor::kernel::Traced("DosBeep", BeepCall(usFrequency, usDuration), usFrequency, usDuration);
}
