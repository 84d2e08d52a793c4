// Drives and paths as the rest of the platform sees them: the per-process
// drive state and the mapping of program path names to host paths.  The
// other headers of drives/ are its own.
#pragma once

#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/drives/host_path.h"
