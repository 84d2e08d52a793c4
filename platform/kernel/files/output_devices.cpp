/*
 * Picks a print job, a host path or a resolved path from the form of the name alone, then wraps
 * the opened device in a BufferedOutput. `out` is assigned only on success, so a failed open
 * leaves it as it was.
 */
#include "platform/kernel/files/output_devices.h"

#include "platform/kernel/devices/devices.h"
#include "platform/kernel/drives/drives.h"
#include "platform/kernel/printers/printers.h"
#include "pm/dos.h"

namespace vexlor::kernel {

// The colon counts too: "C:REPORT" is a path.
bool IsDestinationName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

USHORT OpenOutputDevice(const std::string& name, std::unique_ptr<BufferedOutput>& out) {
  std::unique_ptr<OutputDevice> device;
  USHORT rc = NO_ERROR;
  if (IsDestinationName(name)) {
    rc = OpenPrintJob(name, device);
  } else if (name.front() == '/') {
    rc = OpenFileOutput(name, device);  // a host path, as the user wrote it
  } else {
    ResolvedPath path;
    rc = ResolvePath(Drives(), name, path);
    if (rc == NO_ERROR) rc = OpenFileOutput(path.host, device);
  }
  if (rc != NO_ERROR) return rc;
  out = std::make_unique<BufferedOutput>(std::move(device));
  return NO_ERROR;
}

}  // namespace vexlor::kernel
