// The output devices as the rest of the kernel sees them: the device that
// DosOpen's write-only opens lead to and the one over a host file, and the
// hook that long waits on them (and on the print server) call.  The
// other headers of devices/ are its own.
#pragma once

#include "platform/kernel/devices/file_output.h"
#include "platform/kernel/devices/host_wait.h"
#include "platform/kernel/devices/output_device.h"
