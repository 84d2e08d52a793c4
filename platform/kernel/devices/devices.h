// The output devices as the rest of the kernel sees them: the device that
// DosOpen's write-only opens lead to and the one over a host file.  The
// other headers of devices/ are its own.
#pragma once

#include "platform/kernel/devices/file_output.h"
#include "platform/kernel/devices/output_device.h"
