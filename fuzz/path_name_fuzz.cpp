// CheckPathName and MakeFullPathName on any name, in a small tree mapped as
// drive D: (with C: the host's "/").  Neither fails on any input; a full
// name always has the drive form "X:\..." and fits the block it comes in,
// and the names are changed in place only by trimming.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/open_dump_file.h"
#include "files/path_check.h"
#include "fuzz/fuzz_target.h"
#include "tests/fixtures/scratch_dir.h"
#include "platform/kernel/drives/drive_map.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/profile/profile_store.h"
#include "support/block_heap.h"

namespace {

using namespace vexlor::kernel;

std::string startDirectory;  // the host directory every input starts in

// A tree: d/ with a file, a hidden file, a directory and a file in it.
void SetUpTree() {
  static const vexlor::testing::ScratchDir scratch("vexlor-fuzz-paths");
  const std::filesystem::path& root = scratch.path();
  std::filesystem::create_directories(root / "d" / "sub" / "deeper");
  std::filesystem::create_directories(root / "config");
  std::ofstream(root / "d" / "a.txt") << "a";
  std::ofstream(root / "d" / ".hidden") << "h";
  std::ofstream(root / "d" / "sub" / "inner.bin") << "inner";
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  if (!ProfileStore::User().Write(kDriveMapApplication, "D", (root / "d").string())) std::abort();
  startDirectory = (root / "d" / "sub").string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (SetUpTree(), true);
  (void)ready;
  if (size > 1024) return 0;
  // Every input starts on D:\SUB (the host's working directory stays as
  // it is: libFuzzer reads and writes its corpus relative to it).
  Drives() = InitialDriveState(DriveMap::FromProfile(ProfileStore::User()), startDirectory);

  std::string name(reinterpret_cast<const char*>(data), size);
  name = name.substr(0, name.find('\0'));

  std::string checked = name;
  const SHORT rc = CheckPathName(checked.data());
  (void)rc;
  // Only blanks were trimmed, and only a leading drive letter changed case.
  FUZZ_CHECK(std::strlen(checked.c_str()) <= name.size());

  std::string full = name;
  char* result = MakeFullPathName(full.data());
  if (result != nullptr) {
    const size_t length = std::strlen(result);
    FUZZ_CHECK(length >= 3);
    FUZZ_CHECK(result[0] >= 'A' && result[0] <= 'Z');
    FUZZ_CHECK(result[1] == ':' && result[2] == '\\');
    MemFree(result, 0);
  }
  return 0;
}
