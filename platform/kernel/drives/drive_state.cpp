/*
 * Builds the process's drive state on first use and hands out that one object from then on.
 * Building it again replaces the whole state, the selected drive and all current directories
 * included. The starting place comes from comparing the working directory with the mapped roots,
 * both with symbolic links resolved.
 */
#include "platform/kernel/drives/drive_state.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vexlor::kernel {

namespace {

std::string CanonicalPath(const std::string& path) {
  // A path that cannot be resolved, such as a missing root, is compared as written.
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

std::string WorkingDirectory() {
  std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
  return cwd ? std::string(cwd.get()) : std::string("/");
}

// With nothing mapped this still gives 2, a drive that CheckDrive then refuses.
int FallbackDrive(const DriveMap& map) {
  if (map.IsMapped(2)) return 2;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (map.IsMapped(drive)) return drive;
  }
  return 2;
}

std::optional<DriveState>& StateSlot() {
  static std::optional<DriveState> state;
  return state;
}

}  // namespace

DriveState InitialDriveState(DriveMap map, const std::string& cwd) {
  DriveState state;
  state.current = FallbackDrive(map);
  const std::string here = CanonicalPath(cwd);
  size_t longest = 0;
  bool found = false;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (!map.IsMapped(drive)) continue;
    // The resolved root serves this comparison only; the map keeps the root as the profile gave
    // it.
    const std::string root = CanonicalPath(map.Root(drive));
    auto names = NamesBelowRoot(root, here);
    if (!names || (found && root.size() <= longest)) continue;
    found = true;
    longest = root.size();
    state.current = drive;
    state.directories = {};
    state.directories[drive] = std::move(*names);
  }
  state.map = std::move(map);
  return state;
}

DriveState& Drives() {
  std::optional<DriveState>& state = StateSlot();
  if (!state) ReinitialiseDriveState();
  return *state;
}

void ReinitialiseDriveState() {
  StateSlot() = InitialDriveState(DriveMap::FromProfile(ProfileStore::User()), WorkingDirectory());
}

}  // namespace vexlor::kernel
