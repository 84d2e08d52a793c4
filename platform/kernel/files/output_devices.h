// Where DosOpen's write-only opens lead: a print job on a print-server
// destination, or an existing file or character device.
#pragma once

#include <memory>
#include <string>

#include "platform/kernel/devices/devices.h"

namespace vexlor::kernel {

// Opens the output device `name` names:
//  - a name without "\", "/" or ":" is a print-server destination and
//    opens a raw print job on it;
//  - a name that begins with "/" is a host path, any other name a path
//    resolved like every path of the kernel; either names an existing
//    regular file, which is appended to, or character device.
//    Nothing is ever created or truncated.
USHORT OpenOutputDevice(const std::string& name, std::unique_ptr<BufferedOutput>& out);

// Whether `name` names a print-server destination rather than a path.
bool IsDestinationName(const std::string& name);

}  // namespace vexlor::kernel
