/*
 * Holds the drive state of the process and builds it on first use from the user's profile and the
 * working directory. The starting drive is the mapped one whose root lies closest above that
 * directory, and the names below the root become the drive's current directory. If no root
 * contains it, a fallback drive is taken.
 */
#include "platform/kernel/kernel_state.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vexlor::kernel {

namespace {

std::string CanonicalPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

std::string WorkingDirectory() {
  // With a null buffer getcwd allocates the result, which free must release.
  std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
  return cwd ? std::string(cwd.get()) : std::string("/");
}

// The names of `path` below `root`, or nothing when `root` is not a prefix.
std::optional<std::vector<std::string>> NamesBelow(const std::string& root, const std::string& path) {
  std::string rest;
  if (root == "/") {
    if (!path.starts_with('/')) return std::nullopt;
    rest = path.substr(1);
  } else if (path == root) {
    rest.clear();
  } else if (path.starts_with(root) && path[root.size()] == '/') {
    rest = path.substr(root.size() + 1);
  } else {
    return std::nullopt;
  }
  std::vector<std::string> names;
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    // Empty pieces are skipped, so "a//b" gives "a" and "b".
    if (end > start) names.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Index 2 is preferred, then the lowest mapped drive; with nothing mapped the result is still 2,
// an unmapped drive.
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
    const std::string root = CanonicalPath(map.Root(drive));
    auto names = NamesBelow(root, here);
    // The longest root wins and a tie keeps the lower drive. With roots "/" and "/home/u", the
    // directory "/home/u/src" selects the second and leaves "src".
    if (!names || (found && root.size() <= longest)) continue;
    found = true;
    longest = root.size();
    state.current = drive;
    // Clears the names stored for a shorter root matched earlier.
    state.directories = {};
    state.directories[drive] = std::move(*names);
  }
  // Moved last, because the loop still reads the map.
  state.map = std::move(map);
  return state;
}

DriveState& Drives() {
  std::optional<DriveState>& state = StateSlot();
  if (!state) ReinitialiseDriveState();
  return *state;
}

void ReinitialiseDriveState() {
  // Fills the slot directly, since Drives() would call back here while it is empty. An existing
  // state is replaced whole, including its current drive and directories.
  StateSlot() = InitialDriveState(DriveMap::FromProfile(ProfileStore::User()), WorkingDirectory());
}

}  // namespace vexlor::kernel
