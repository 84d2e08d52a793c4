/*
 * Turns profile entries into a table of host directories by drive index, and answers the reverse
 * question of which drive holds a host path. FromProfile starts from the default map and lets each
 * usable key replace or clear one slot. Roots are normalised as they are stored, so that
 * NamesBelowRoot can compare them with a path as plain text and DriveHolding can take the longest
 * match.
 */
#include "platform/kernel/drives/drive_map.h"

#include <cstdlib>

namespace vexlor::kernel {

namespace {

// Runs of "/" become one and a trailing "/" goes, but a lone "/" stays: "//data//x/" becomes
// "/data/x" and "//" becomes "/".
std::string NormaliseRoot(std::string_view text) {
  std::string root;
  for (char c : text) {
    if (c == '/' && !root.empty() && root.back() == '/') continue;
    root += c;
  }
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

// A profile value as a host directory: NUL terminators dropped, "~/"
// expanded; anything that is not absolute is not a directory we can map.
std::string RootFromProfileValue(std::string value) {
  while (!value.empty() && value.back() == '\0') value.pop_back();
  if (value == "~" || value.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    // Only the "~" is cut off: "~/d" with HOME at "/home/u" becomes "/home/u/d".
    value = std::string(home) + value.substr(1);
  }
  if (!value.starts_with('/')) return {};
  return NormaliseRoot(value);
}

// "d" and "D:" both give 3; "DD" gives -1, and FromProfile skips such a key.
int DriveOfKey(std::string_view key) {
  if (key.size() == 2 && key[1] == ':') key.remove_suffix(1);
  return key.size() == 1 ? DriveIndexOfLetter(key[0]) : -1;
}

}  // namespace

int DriveIndexOfLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  return -1;
}

DriveMap DriveMap::Default() {
  DriveMap map;
  map.Map(2, "/");
  return map;
}

DriveMap DriveMap::FromProfile(const ProfileStore& profile) {
  DriveMap map = Default();
  for (const std::string& key : profile.Keys(kDriveMapApplication)) {
    const int drive = DriveOfKey(key);
    if (drive < 0) continue;
    std::string value = profile.Read(kDriveMapApplication, key).value_or("");
    const bool empty = value.find_first_not_of('\0') == std::string::npos;
    if (empty) {
      map.Unmap(drive);
      continue;
    }
    const std::string root = RootFromProfileValue(std::move(value));
    // An unusable value, such as a relative path, leaves the letter as it was, so C: keeps "/";
    // only an empty value unmaps it.
    if (!root.empty()) map.Map(drive, root);
  }
  return map;
}

void DriveMap::Map(int drive, std::string_view root) { roots_[drive] = NormaliseRoot(root); }

std::optional<std::vector<std::string>> NamesBelowRoot(const std::string& root, const std::string& path) {
  std::string rest;
  // "/" needs its own case: the test further down wants a "/" right after the root, and in "/usr"
  // a "u" stands there.
  if (root == "/") {
    if (!path.starts_with('/')) return std::nullopt;
    rest = path.substr(1);
  } else if (path == root) {
    rest.clear();
  } else if (path.starts_with(root) && path[root.size()] == '/') {
    // The "/" required after the root keeps "/home/u" from claiming "/home/user".
    rest = path.substr(root.size() + 1);
  } else {
    return std::nullopt;
  }
  std::vector<std::string> names;
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) names.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::optional<DrivePlace> DriveHolding(const DriveMap& map, const std::string& path) {
  std::optional<DrivePlace> place;
  size_t longest = 0;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (!map.IsMapped(drive)) continue;
    const std::string& root = map.Root(drive);
    // A later drive needs a strictly longer root, so of two letters with the same root the lower
    // one wins.
    if (place && root.size() <= longest) continue;
    auto names = NamesBelowRoot(root, path);
    if (!names) continue;
    place = DrivePlace{drive, std::move(*names)};
    longest = root.size();
  }
  return place;
}

ULONG DriveMap::LogicalDrives() const {
  ULONG bits = 0;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (IsMapped(drive)) bits |= ULONG{1} << drive;
  }
  return bits;
}

}  // namespace vexlor::kernel
