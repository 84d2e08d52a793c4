/*
 * Turns the name of an output into an open, buffered device. OpenOutputDevice first refuses blank
 * names, then sorts the rest into print destinations, host paths and paths that go through the
 * drive table, and wraps whichever device opened in a BufferedOutput. On failure the caller's
 * pointer is left as it was.
 */
#include "platform/kernel/files/output_devices.h"

#include <cctype>
#include <string>

#include "platform/kernel/devices/devices.h"
#include "platform/kernel/drives/drives.h"
#include "platform/kernel/printers/printers.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

bool Blank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// The prefix is tested first, so a prefixed name is a destination even with slashes or colons
// after it.
bool IsDestinationName(const std::string& name) {
  return name.starts_with(kPrintServerPrefix) || (!name.empty() && name.find_first_of("\\/:") == std::string::npos);
}

std::string DestinationOfDevice(const std::string& name) {
  if (!name.starts_with(kPrintServerPrefix)) return name;
  // The queue as its record quotes it: %HH is the byte HH.
  std::string queue;
  for (size_t i = kPrintServerPrefix.size(); i < name.size(); ++i) {
    const auto hex = [&](size_t at) { return at < name.size() && std::isxdigit(static_cast<unsigned char>(name[at])); };
    // "a%20b" becomes "a b". A percent sign without two hex digits after it, as in "a%2", stays as
    // it is, and decoded bytes are not decoded again.
    if (name[i] == '%' && hex(i + 1) && hex(i + 2)) {
      queue += static_cast<char>(std::stoi(name.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      queue += name[i];
    }
  }
  return queue;
}

USHORT OpenOutputDevice(const std::string& name, std::unique_ptr<BufferedOutput>& out) {
  std::unique_ptr<OutputDevice> device;
  USHORT rc = NO_ERROR;
  // An empty name counts as blank too, which keeps front() below from being called on an empty
  // string.
  if (Blank(name) || (IsDestinationName(name) && Blank(DestinationOfDevice(name)))) {
    return ERROR_INVALID_NAME;  // the printer's record names no device
  }
  if (IsDestinationName(name)) {
    rc = OpenPrintJob(DestinationOfDevice(name), device);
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
