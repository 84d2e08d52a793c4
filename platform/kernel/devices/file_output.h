// An existing regular file or character device as an output device.
#pragma once

#include <memory>
#include <string>

#include "platform/kernel/devices/output_device.h"

namespace vexlor::kernel {

// Opens the host path for writing: never created, never truncated; a
// regular file is appended to.  Anything but a regular file or a character
// device is refused (ERROR_ACCESS_DENIED).
USHORT OpenFileOutput(const std::string& hostPath, std::unique_ptr<OutputDevice>& out);

}  // namespace vexlor::kernel
