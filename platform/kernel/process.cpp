// DosGetPID and DosExit.
#include <unistd.h>

#include <cstdlib>

#include "pm/dos.h"

USHORT DosGetPID(PPIDINFO ppidinfo) {
  if (ppidinfo == nullptr) return ERROR_INVALID_PARAMETER;
  ppidinfo->pid = static_cast<PID>(getpid());
  ppidinfo->tid = static_cast<TID>(gettid());
  ppidinfo->pidParent = static_cast<PID>(getppid());
  return NO_ERROR;
}

// The program has one thread, so ending the thread ends the process as well;
// both go through the normal exit path, as a return from main does.
void DosExit(USHORT /*fTerminate*/, USHORT usExitCode) { std::exit(usExitCode); }
