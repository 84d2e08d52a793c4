// The one rule for repeating failed system calls:
//   do rc = DosCall(...); while (RetryAfterError(rc));
#pragma once

#include "pm/types.h"

// FALSE for rc 0 or an error the system advises ignoring; TRUE to repeat the
// call (at once, or after 250 ms for a delayed retry).  Every other advice
// ends the program with the advised action as its exit code.
BOOL RetryAfterError(USHORT rc);

// The two system calls the rule makes: DosErrClass for the advice and
// DosSleep for the delay.  RetryAfterError uses the system's; a test passes
// its own to give any advice and to see the pauses.
struct RetryServices {
  USHORT (*errClass)(USHORT code, PUSHORT errorClass, PUSHORT action, PUSHORT locus);
  USHORT (*sleep)(ULONG milliseconds);
};
BOOL RetryAfterError(USHORT rc, const RetryServices& services);
