/*
 * Turns a program's path name into a drive, the names below its root and a host path. ResolvePath
 * takes one of three routes, for a verbatim name, a host path or a name relative to a drive, and
 * each leaves the drive and the names filled in. The host path is then built from those two, so
 * "." and ".." are gone before the host sees it. Whether the named file exists is not checked,
 * only whether the drive's directory can be used.
 */
#include "platform/kernel/drives/host_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "pm/dos.h"
#include "pm/host.h"

namespace vexlor::kernel {

namespace {

constexpr size_t kHostNameMax = NAME_MAX;
// PATH_MAX counts the terminating NUL and NAME_MAX does not, hence the one less here.
constexpr size_t kHostPathMax = PATH_MAX - 1;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrivePrefix(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && DriveIndexOfLetter(name[0]) >= 0;
}

}  // namespace

const std::string& ResolvedPath::lastName() const {
  // The method returns a reference, so the empty answer for a path at the root needs a string that
  // outlives the call.
  static const std::string kNone;
  return names.empty() ? kNone : names.back();
}

std::string HostPathOf(const DriveState& state, int drive, const std::vector<std::string>& names) {
  std::string host = state.map.Root(drive);
  for (const std::string& name : names) {
    // A root of "/" already ends with the separator: "/" and "usr" give "/usr", "/data" and "x"
    // give "/data/x".
    if (host.empty() || host.back() != '/') host += '/';
    host += name;
  }
  return host;
}

USHORT CheckDrive(const DriveState& state, int drive) {
  if (!state.map.IsMapped(drive)) return ERROR_INVALID_DRIVE;
  const std::string& root = state.map.Root(drive);
  struct stat st {};
  if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_NOT_READY;
  // Listing the root needs read permission and reaching anything below it needs search permission,
  // so lacking either counts as not ready.
  if (::access(root.c_str(), R_OK | X_OK) != 0) return ERROR_NOT_READY;
  return NO_ERROR;
}

namespace {

// Appends the parts of `path` to `names`, "." and ".." resolved by name;
// the parts are split at "\" and "/", or at `only` alone when it is given.
USHORT AppendParts(std::string_view path, std::vector<std::string>& names, char only = '\0') {
  const auto separates = [only](char c) { return only != '\0' ? c == only : IsSeparator(c); };
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !separates(path[end])) ++end;
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // The names may start out as the current directory: {"a", "b"} with "..\c\.\d" becomes {"a",
      // "c", "d"}.
      if (!names.empty()) names.pop_back();
    } else if (!part.empty() && part != ".") {
      if (part.size() > kHostNameMax) return ERROR_FILENAME_EXCED_RANGE;
      names.emplace_back(part);
    }
    start = end + 1;
  }
  return NO_ERROR;
}

// A host path ("/..."): its names from the host's root, then the drive
// that holds it.
USHORT ResolveHostPath(const DriveState& state, std::string_view name, ResolvedPath& out, char only = '\0') {
  std::vector<std::string> fromRoot;
  if (const USHORT rc = AppendParts(name, fromRoot, only); rc != NO_ERROR) return rc;
  // The path is put together again from the resolved parts because DriveHolding compares text, and
  // a ".." left in it could match the wrong root.
  std::string host = "/";
  for (const std::string& part : fromRoot) {
    if (host.back() != '/') host += '/';
    host += part;
  }
  if (host.size() > kHostPathMax) return ERROR_FILENAME_EXCED_RANGE;
  auto place = DriveHolding(state.map, host);
  if (!place) return ERROR_PATH_NOT_FOUND;
  out.drive = place->drive;
  out.names = std::move(place->names);
  return NO_ERROR;
}

// One host name in the current directory of the current drive, taken as
// it stands ("." and ".." still by name); or a host path split at "/" alone.
USHORT ResolveVerbatimName(const DriveState& state, std::string_view name, ResolvedPath& out) {
  if (name.starts_with('/')) {
    out.hostPath = true;
    return ResolveHostPath(state, name, out, '/');
  }
  // A backslash passes as part of the name, but "/" cannot, since the host separates names with
  // it.
  if (name.empty() || name.find('/') != std::string_view::npos) return ERROR_INVALID_NAME;
  if (name.size() > kHostNameMax) return ERROR_FILENAME_EXCED_RANGE;
  if (!state.map.IsMapped(out.drive)) return ERROR_INVALID_DRIVE;
  out.names = state.directories[out.drive];
  if (name == "..") {
    if (!out.names.empty()) out.names.pop_back();
  } else if (name != ".") {
    out.names.emplace_back(name);
  }
  return NO_ERROR;
}

}  // namespace

USHORT ResolvePath(const DriveState& state, std::string_view name, ResolvedPath& out) {
  if (name.empty()) return ERROR_INVALID_NAME;
  out = ResolvedPath{};
  out.drive = state.current;
  out.trailingSeparator = IsSeparator(name.back());
  constexpr std::string_view kVerbatim = kVerbatimNamePrefix;
  if (name.starts_with(kVerbatim)) {
    // A backslash at the end of a verbatim name belongs to the name and is no separator.
    out.trailingSeparator = false;
    if (const USHORT rc = ResolveVerbatimName(state, name.substr(kVerbatim.size()), out); rc != NO_ERROR) return rc;
  } else if (name.front() == '/') {
    out.hostPath = true;
    if (const USHORT rc = ResolveHostPath(state, name, out); rc != NO_ERROR) return rc;
  } else {
    if (HasDrivePrefix(name)) {
      out.drive = DriveIndexOfLetter(name[0]);
      name.remove_prefix(2);
    }
    if (!state.map.IsMapped(out.drive)) return ERROR_INVALID_DRIVE;
    // "X:foo" and a bare "X:" start at the current directory of X:, while "X:\foo" starts with no
    // names, at its root.
    if (name.empty() || !IsSeparator(name.front())) out.names = state.directories[out.drive];
    out.trailingSeparator = !name.empty() && IsSeparator(name.back());
    if (const USHORT rc = AppendParts(name, out.names); rc != NO_ERROR) return rc;
  }

  out.host = HostPathOf(state, out.drive, out.names);
  // The final "/" makes the host refuse a regular file that was named as a directory. At the root
  // it is left out, as the root may be "/" itself.
  if (out.trailingSeparator && !out.names.empty()) out.host += '/';
  if (out.host.size() > kHostPathMax) return ERROR_FILENAME_EXCED_RANGE;
  // Checked last, so an error in the name is reported before a drive that is not ready.
  return CheckDrive(state, out.drive);
}

}  // namespace vexlor::kernel
