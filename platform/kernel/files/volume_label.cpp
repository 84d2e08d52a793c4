/*
 * Finds a label by device number. The numbers that may stand for the directory are gathered first,
 * from its own stat and from the source of its mount, and then the label links are walked until
 * one leads to a block device with such a number. The name of that link, unescaped, is the label.
 */
#include "platform/kernel/files/volume_label.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>

#include "platform/kernel/host_dir.h"
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace vexlor::kernel {

namespace {

// udev writes unsafe bytes of a label as \xHH.
std::string UnescapeUdev(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    // Both digits must be present, or the backslash is kept as it is. "\x20" becomes a blank.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
      out += static_cast<char>(std::strtol(name.substr(i + 2, 2).c_str(), nullptr, 16));
      i += 3;
    } else {
      out += name[i];
    }
  }
  return out;
}

// mountinfo writes blanks and other bytes of paths as \ooo.
std::string UnescapeOctal(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "\040" is octal for 32, a blank.
    if (text[i] == '\\' && i + 3 < text.size()) {
      out += static_cast<char>(std::strtol(text.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool IsBelow(const std::string& mountPoint, const std::string& path) {
  if (mountPoint == "/") return true;
  // The byte after the prefix must be a slash, or a mount at "/mnt/a" would claim "/mnt/ab".
  return path == mountPoint || (path.starts_with(mountPoint) && path[mountPoint.size()] == '/');
}

// The device of the mount that holds `path`: the last (topmost) mount with
// the longest mount point that is a prefix of it.
std::optional<dev_t> MountSourceDevice(const std::string& path) {
  std::ifstream mountinfo("/proc/self/mountinfo");
  std::string line;
  std::string bestSource;
  size_t bestLength = 0;
  bool found = false;
  while (std::getline(mountinfo, line)) {
    std::istringstream fields(line);
    std::string id, parent, devno, root, mountPoint;
    fields >> id >> parent >> devno >> root >> mountPoint;
    mountPoint = UnescapeOctal(mountPoint);
    std::string word;
    // A varying number of optional fields ends at a lone "-"; the type and source follow it.
    while (fields >> word && word != "-") {
    }
    std::string fstype, source;
    fields >> fstype >> source;
    if (!IsBelow(mountPoint, path)) continue;
    // An equal length passes, so a later mount on the same point replaces the earlier one it
    // covers.
    if (found && mountPoint.size() < bestLength) continue;
    found = true;
    bestLength = mountPoint.size();
    bestSource = UnescapeOctal(source);
  }
  struct stat st {};
  // Sources such as "tmpfs" or "host:/export" are no device nodes and give no number.
  if (!found || !bestSource.starts_with('/') || ::stat(bestSource.c_str(), &st) != 0 || !S_ISBLK(st.st_mode)) {
    return std::nullopt;
  }
  // st_rdev is the device the node stands for; st_dev would be the file system the node lies in.
  return st.st_rdev;
}

std::string CanonicalPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

}  // namespace

std::optional<std::string> VolumeLabelOf(const std::string& directory, const std::string& labelDirectory) {
  struct stat st {};
  if (::stat(directory.c_str(), &st) != 0) return std::nullopt;
  std::set<dev_t> devices{st.st_dev};
  // Some file systems, btrfs among them, report an st_dev that no device node carries, so the
  // mount source is added. mountinfo lists resolved paths, hence the canonical path.
  if (auto source = MountSourceDevice(CanonicalPath(directory))) devices.insert(*source);

  HostDir dir = OpenHostDir(labelDirectory.c_str());
  if (!dir) return std::nullopt;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat link {};
    const std::string linkPath = labelDirectory + "/" + name;
    if (::stat(linkPath.c_str(), &link) != 0 || !S_ISBLK(link.st_mode)) continue;
    if (devices.contains(link.st_rdev)) return UnescapeUdev(name);
  }
  return std::nullopt;
}

}  // namespace vexlor::kernel
