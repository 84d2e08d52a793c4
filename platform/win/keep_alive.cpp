#include "platform/display/display.h"
#include "platform/kernel/files/files.h"
#include "pm/host.h"

BOOL WinKeepAlive(HAB) {
  display::Display* d = display::CurrentDisplay();
  const bool stop = d != nullptr && d->KeepAlive();
  // The host's events are in: what happened to files meanwhile is seen.
  vexlor::kernel::StartFileEpoch();
  return stop ? TRUE : FALSE;
}
