// The switch list's entries, for the test driver.
#pragma once

#include <vector>

#include "pm/win.h"

namespace win {
std::vector<SWCNTRL> SwitchEntries();  // in the order they were added
}
