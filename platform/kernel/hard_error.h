// The hard-error switch that DosError sets.  Linux has no hard-error
// pop-ups, so the switch changes nothing the user sees; the state is kept
// so that the calls pair up as the program expects.
#pragma once

namespace vexlor::kernel {

bool HardErrorsEnabled();

}  // namespace vexlor::kernel
