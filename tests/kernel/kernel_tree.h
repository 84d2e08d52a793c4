// A temporary directory tree mapped as drives, for the kernel's tests.
//
//   <tmp>/d        drive D:, the host working directory's drive
//     a.txt  .hidden  fifo  sub/  .hdir/  sub/inner.bin  sub/deeper/
//   <tmp>/e        drive E:
//   <tmp>/missing  drive M:, never created: not ready
//   <tmp>/config   XDG_CONFIG_HOME, holding the profile with the drive map
//
// The working directory is <tmp>/d/sub while a test runs.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/profile/profile_store.h"
#include "tests/fixtures/scratch_home.h"

namespace vexlor::kernel::testing {

inline void WriteHostFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Every byte of a host file ("" when it cannot be read).
inline std::string ReadHostFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A temporary folder for one test.
using TempDir = vexlor::testing::ScratchDir;

class KernelTree : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCwd_ = std::filesystem::current_path();
    const auto& t = tmp_.path();
    std::filesystem::create_directories(t / "d" / "sub" / "deeper");
    std::filesystem::create_directories(t / "d" / ".hdir");
    std::filesystem::create_directories(t / "e");
    WriteHostFile(t / "d" / "a.txt", "hello");
    WriteHostFile(t / "d" / ".hidden", "h");
    WriteHostFile(t / "d" / "sub" / "inner.bin", std::string(40, 'x'));
    ASSERT_EQ(mkfifo((t / "d" / "fifo").c_str(), 0600), 0);
    MapDrive("D", t / "d");
    MapDrive("E", t / "e");
    MapDrive("M", t / "missing");
    std::filesystem::current_path(t / "d" / "sub");
    ReinitialiseDriveState();
  }

  // The profile and the drive state go back with tmp_, after this.
  void TearDown() override { std::filesystem::current_path(savedCwd_); }

  static void MapDrive(const std::string& letter, const std::filesystem::path& root) {
    ASSERT_TRUE(ProfileStore::User().Write(kDriveMapApplication, letter, root.string()));
  }

  std::filesystem::path Host(const std::string& relative) const { return tmp_.path() / relative; }

  vexlor::testing::ScratchHome tmp_{"vexlor-kernel"};

 private:
  std::filesystem::path savedCwd_;
};

// The tree with no print server: CUPS_SERVER names a socket that does not
// exist, so the print server's part of the printer configuration is empty
// and opening a destination fails at once.
class KernelTreeWithoutPrintServer : public KernelTree {
 protected:
  void SetUp() override {
    KernelTree::SetUp();
    setenv("CUPS_SERVER", (tmp_.path() / "no-server.sock").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("CUPS_SERVER");
    KernelTree::TearDown();
  }
};

}  // namespace vexlor::kernel::testing
