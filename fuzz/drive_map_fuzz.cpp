// The drive map read from a profile, and path resolution on it.  The input
// is a profile text, then a line "--", then one program path name a line.
// Whatever the map and the names hold, a name that resolves lands on its
// drive's root or below it, by plain names (no ".", "..", empty names or
// "/" left; a "\" only from a name in the verbatim form "\\?\"), and
// resolving its result again changes nothing.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "tests/fixtures/scratch_dir.h"
#include "platform/kernel/drives/drive_map.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/drives/host_path.h"
#include "pm/dos.h"
#include "pm/host.h"

namespace {

using namespace vexlor::kernel;

const std::filesystem::path& ProfileFile() {
  static const vexlor::testing::ScratchDir directory("vexlor-fuzz-drives");
  static const std::filesystem::path file = directory.path() / "profile.ini";
  return file;
}

bool UnderRoot(const std::string& host, const std::string& root) {
  if (root == "/") return !host.empty() && host.front() == '/';
  return host == root || host.starts_with(root + "/");
}

void CheckName(const DriveState& state, std::string_view name) {
  ResolvedPath path;
  const USHORT rc = ResolvePath(state, name, path);
  if (rc != NO_ERROR && rc != ERROR_NOT_READY) return;
  FUZZ_CHECK(state.map.IsMapped(path.drive));
  FUZZ_CHECK(UnderRoot(path.host, state.map.Root(path.drive)));
  bool backslashInName = false;
  for (const std::string& part : path.names) {
    FUZZ_CHECK(!part.empty() && part != "." && part != "..");
    FUZZ_CHECK(part.find('/') == std::string::npos);
    // Only a name in the verbatim form takes a "\" into a host name.
    if (part.find('\\') != std::string::npos) {
      FUZZ_CHECK(name.starts_with(kVerbatimNamePrefix));
      backslashInName = true;
    }
  }
  if (backslashInName) {
    // Such a place is given again as its host path in the verbatim form,
    // which no "\" splits: it resolves to the same host path.
    ResolvedPath second;
    const USHORT rc2 = ResolvePath(state, std::string(kVerbatimNamePrefix) + path.host, second);
    if (rc2 == NO_ERROR || rc2 == ERROR_NOT_READY) FUZZ_CHECK(second.host == path.host);
    return;
  }
  // The resolved names, given again from the drive's root, resolve to the
  // same place.
  std::string again = std::string(1, static_cast<char>('A' + path.drive)) + ":";
  for (const std::string& part : path.names) again += "\\" + part;
  if (path.names.empty()) again += "\\";
  ResolvedPath second;
  const USHORT rc2 = ResolvePath(state, again, second);
  if (rc2 == NO_ERROR || rc2 == ERROR_NOT_READY) {
    FUZZ_CHECK(second.drive == path.drive);
    FUZZ_CHECK(second.names == path.names);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\n--\n");
  const std::string_view profile = input.substr(0, split);
  const std::string_view names = split == std::string_view::npos ? std::string_view() : input.substr(split + 4);
  {
    std::ofstream out(ProfileFile(), std::ios::binary | std::ios::trunc);
    out.write(profile.data(), static_cast<std::streamsize>(profile.size()));
  }
  const DriveMap map = DriveMap::FromProfile(ProfileStore(ProfileFile()));
  for (int drive = 0; drive < kDriveCount; ++drive) {
    if (!map.IsMapped(drive)) continue;
    const std::string& root = map.Root(drive);
    FUZZ_CHECK(!root.empty() && root.front() == '/');
    FUZZ_CHECK(root == "/" || root.back() != '/');
  }
  const DriveState state = InitialDriveState(map, "/tmp");
  FUZZ_CHECK(state.current >= 0 && state.current < kDriveCount);

  size_t start = 0;
  while (start < names.size()) {
    size_t end = names.find('\n', start);
    if (end == std::string_view::npos) end = names.size();
    std::string_view name = names.substr(start, end - start);
    name = name.substr(0, name.find('\0'));  // names reach the kernel as C strings
    CheckName(state, name);
    start = end + 1;
  }
  return 0;
}
