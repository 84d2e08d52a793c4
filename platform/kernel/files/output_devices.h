// Where DosOpen's write-only opens lead: a print job on a print-server
// destination, or an existing file or character device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/kernel/devices/devices.h"
#include "platform/kernel/printers/printers.h"

namespace vexlor::kernel {

// Opens the output device `name` names:
//  - "cups:QUEUE" (kPrintServerPrefix), or a name without "\", "/" or ":", is a print-server
//    destination and opens a raw print job on it;
//  - a name that begins with "/" is a host path, any other name a path
//    resolved like every path of the kernel; either names an existing
//    regular file, which is appended to, or character device.
//    Nothing is ever created or truncated.
// An empty name, or one of blanks only ("cups:" with no queue included),
// names no device: ERROR_INVALID_NAME.
USHORT OpenOutputDevice(const std::string& name, std::unique_ptr<BufferedOutput>& out);

// Whether `name` names a print-server destination rather than a path, and
// which.
bool IsDestinationName(const std::string& name);
std::string DestinationOfDevice(const std::string& name);

}  // namespace vexlor::kernel
