/*
 * Keeps one on/off flag for the process, which DosError sets and HardErrorsEnabled reads.
 */
#include "platform/kernel/hard_error.h"

#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

namespace {

// The switch is per process, on at start.
bool& HardErrorSwitch() {
  static bool enabled = true;
  return enabled;
}

}  // namespace

namespace vexlor::kernel {

bool HardErrorsEnabled() { return HardErrorSwitch(); }

}  // namespace vexlor::kernel

static USHORT ErrorCall(USHORT fEnable) {
  // Other values are refused before the switch is touched, so a rejected call leaves the state
  // unchanged.
  if (fEnable != HARDERROR_DISABLE && fEnable != HARDERROR_ENABLE) return ERROR_INVALID_PARAMETER;
  HardErrorSwitch() = fEnable == HARDERROR_ENABLE;
  return NO_ERROR;
}

USHORT DosError(USHORT fEnable) {
  return vexlor::kernel::Traced("DosError", ErrorCall(fEnable), fEnable);
}
