// The kernel's per-process drive state: the drive map, the current drive
// and the current directory of every drive.  It is set up on first use from
// the user's profile and the host's working directory.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/kernel/drives/drive_map.h"

namespace vexlor::kernel {

struct DriveState {
  DriveMap map;
  int current = 2;  // drive index, 0 = A:
  // The current directory of each drive, as names below its root.
  std::array<std::vector<std::string>, kDriveCount> directories;
  // Where volume labels are looked up (udev's links); tests put their own.
  std::string labelDirectory = "/dev/disk/by-label";
};

DriveState& Drives();

// Builds the drive state again from the profile and the host's working
// directory, as at start.  For tests, which change both.
void ReinitialiseDriveState();

// The state that `map` and the host directory `cwd` give: the current drive
// is the mapped drive whose root is the longest prefix of `cwd`, its current
// directory the rest of `cwd`; every other drive is at its root.
DriveState InitialDriveState(DriveMap map, const std::string& cwd);

}  // namespace vexlor::kernel
