// The one rule for repeating failed system calls:
//   do rc = DosCall(...); while (RetryAfterError(rc));
#pragma once

#include "pm/types.h"

// FALSE for rc 0 or an error the system advises ignoring; TRUE to repeat the
// call (at once, or after 250 ms for a delayed retry).  Every other advice
// ends the program with the advised action as its exit code.
BOOL RetryAfterError(USHORT rc);
