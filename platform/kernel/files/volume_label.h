// The label of the file system that holds a host directory.
#pragma once

#include <optional>
#include <string>

namespace vexlor::kernel {

// The label, or nothing when the file system has none (tmpfs, most network
// and pseudo file systems) or it cannot be found.  Labels come from the
// udev links in /dev/disk/by-label, matched to the directory's device
// directly or through the mount's source device in /proc/self/mountinfo.
// `labelDirectory` is where the label links are looked for.
std::optional<std::string> VolumeLabelOf(const std::string& directory,
                                         const std::string& labelDirectory = "/dev/disk/by-label");

}  // namespace vexlor::kernel
