#include "platform/win/controls/accelerators.h"

namespace win {
// No translation until accelerator tables are loaded by frames.
bool TranslateAccelerator(HAB, QMSG&) { return false; }
}  // namespace win
