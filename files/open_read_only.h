// Opening a file to read as the viewer reads every file it shows: read-only,
// without locking others out (they may read and write it), media errors
// given back as codes, with the system's hard-error pop-ups switched off
// around the call since the caller reports a failure itself.
#pragma once

#include "pm/types.h"

// DosOpen's result (0 when the file is open and *file names it).
USHORT OpenReadOnly(const char* name, HFILE* file);
