// Program path names to host paths.
//
// A name is an optional drive ("X:", the letter in either case) and a path
// whose separators are "\" or "/".  A path that begins with a separator
// starts at the drive's root, any other at the drive's current directory,
// except that a name beginning with "/" is a host path: it lies on the
// mapped drive whose root is its longest prefix.
// "." and ".." are resolved by name, inside the drive: ".." at the root
// stays at the root.  Names keep their case and are passed to the host byte
// for byte.  A name behind the verbatim prefix (pm/host.h) is one name in
// the current directory, never split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/drives/drive_state.h"
#include "pm/types.h"

namespace vexlor::kernel {

struct ResolvedPath {
  int drive = 0;
  std::vector<std::string> names;   // below the drive's root
  bool trailingSeparator = false;   // the name ended with "\" or "/"
  bool hostPath = false;            // the name began with "/"
  std::string host;                 // the host path
  bool atRoot() const { return names.empty(); }
  const std::string& lastName() const;
};

// Resolves `name` against the drive state.  Errors: ERROR_INVALID_NAME for
// an empty name, ERROR_INVALID_DRIVE for an unmapped letter,
// ERROR_FILENAME_EXCED_RANGE for a name or path the host cannot take,
// ERROR_PATH_NOT_FOUND for a host path that no drive holds,
// ERROR_NOT_READY when the drive's directory is missing or unreadable.
USHORT ResolvePath(const DriveState& state, std::string_view name, ResolvedPath& out);

// The host path of a drive's directory given as names below its root.
std::string HostPathOf(const DriveState& state, int drive, const std::vector<std::string>& names);

// NO_ERROR when the drive is mapped and its directory can be read,
// otherwise ERROR_INVALID_DRIVE or ERROR_NOT_READY.
USHORT CheckDrive(const DriveState& state, int drive);

}  // namespace vexlor::kernel
