#include "platform/win/controls/system_classes.h"

namespace win {
// Filled in as the system classes are written.
void RegisterSystemClasses(HAB) {}
}  // namespace win
