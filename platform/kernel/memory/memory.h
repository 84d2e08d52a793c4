// Memory as the rest of the platform sees it: the emulated segments.  The
// other headers of memory/ are its own.
#pragma once

#include "platform/kernel/memory/segments.h"
