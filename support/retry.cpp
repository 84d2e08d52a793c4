#include "support/retry.h"

#include "pm/dos.h"
#include "support/fatal_stop.h"

namespace {

constexpr ULONG kRetryDelayMs = 250;

// The host keeps only the low 8 bits of an exit code; an advice that would
// read as 0, a normal end, ends as an abort instead.
USHORT ExitCodeForAction(USHORT action) { return (action & 0xFF) == 0 ? ERRACT_ABORT : action; }

}  // namespace

BOOL RetryAfterError(USHORT rc) { return RetryAfterError(rc, RetryServices{DosErrClass, DosSleep}); }

BOOL RetryAfterError(USHORT rc, const RetryServices& services) {
  if (rc == NO_ERROR) return FALSE;
  USHORT errorClass = 0, action = 0, locus = 0;
  services.errClass(rc, &errorClass, &action, &locus);
  switch (action) {
    case ERRACT_RETRY:
      return TRUE;
    case ERRACT_DLYRET:
      services.sleep(kRetryDelayMs);
      return TRUE;
    case ERRACT_IGNORE:
      return FALSE;
    default:  // user, abort, panic, interrupted return, or an unknown advice
      EndProgram(ExitCodeForAction(action));
  }
}
