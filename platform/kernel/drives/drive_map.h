// The drive map: drive letter to host directory.  C: is "/" unless the
// user's profile says otherwise, in the application "PM_Drives": one key per
// letter ("A" to "Z", a trailing ":" allowed, either case) whose value is the
// host directory ("~/" stands for the home directory); an empty value
// removes the letter from the map.  See docs/profile.md.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/profile/profile.h"
#include "pm/types.h"

namespace vexlor::kernel {

inline constexpr std::string_view kDriveMapApplication = "PM_Drives";
inline constexpr int kDriveCount = 26;  // drive index 0 is A:

class DriveMap {
 public:
  static DriveMap Default();
  static DriveMap FromProfile(const ProfileStore& profile);

  bool IsMapped(int drive) const { return drive >= 0 && drive < kDriveCount && !roots_[drive].empty(); }
  // The host directory of a mapped drive, without a trailing "/" unless it is "/".
  const std::string& Root(int drive) const { return roots_[drive]; }
  void Map(int drive, std::string_view root);
  void Unmap(int drive) { roots_[drive].clear(); }
  // Bit 0 for A: and so on, as DosQCurDisk reports it.
  ULONG LogicalDrives() const;

 private:
  std::array<std::string, kDriveCount> roots_;
};

// The drive index of a letter in either case, or -1.
int DriveIndexOfLetter(char letter);

// The names of the absolute host path `path` below the host directory
// `root`, or nothing when `root` is not one of its leading directories.
std::optional<std::vector<std::string>> NamesBelowRoot(const std::string& root, const std::string& path);

// A place on a drive: the drive and the names below its root.
struct DrivePlace {
  int drive = 0;
  std::vector<std::string> names;
};

// The mapped drive whose root is the longest prefix of the absolute host
// path `path` (taken as it is, "." and ".." already resolved), or nothing
// when no drive holds it.
std::optional<DrivePlace> DriveHolding(const DriveMap& map, const std::string& path);

}  // namespace vexlor::kernel
