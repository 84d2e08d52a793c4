// DosGetPID and DosExit.
#include <unistd.h>

#include <cstdlib>

#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

static USHORT GetPIDCall(PPIDINFO ppidinfo) {
  if (ppidinfo == nullptr) return ERROR_INVALID_PARAMETER;
  ppidinfo->pid = static_cast<PID>(getpid());
  ppidinfo->tid = static_cast<TID>(gettid());
  ppidinfo->pidParent = static_cast<PID>(getppid());
  return NO_ERROR;
}

USHORT DosGetPID(PPIDINFO ppidinfo) {
  return vexlor::kernel::Traced("DosGetPID", GetPIDCall(ppidinfo), ppidinfo);
}

// The program has one thread, so ending the thread ends the process as well;
// both go through the normal exit path, as a return from main does.
void DosExit(USHORT fTerminate, USHORT usExitCode) {
  // Traced before it happens: the call does not return.
  vexlor::kernel::Traced("DosExit", NO_ERROR, fTerminate, usExitCode);
  std::exit(usExitCode);
}
