#include "platform/display/display.h"
#include "pm/host.h"

void WinKeepAlive(HAB) {
  if (display::Display* d = display::CurrentDisplay()) d->KeepAlive();
}
