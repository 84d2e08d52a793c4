// A temporary tree of drives for the tests of the drive and path routines:
// C: and D: are directories of the tree, E: is mapped to a directory that
// does not exist (a drive that is not ready).  The tree lives on tmpfs where
// there is one, a file system without a volume label.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/profile/profile_store.h"
#include "tests/fixtures/scratch_home.h"

class DriveTree : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    root_ = home_.path();
    oldCwd_ = fs::current_path();
    fs::create_directories(root_ / "c" / "Tools" / "Data");
    fs::create_directories(root_ / "d");
    File("c/readme.txt");
    File("c/Mixed.Case");
    File("c/.hidden");
    File("c/locked.txt");
    fs::permissions(root_ / "c" / "locked.txt", fs::perms::owner_read);
    ASSERT_EQ(mkfifo((root_ / "c" / "pipe").c_str(), 0600), 0);
    auto profile = vexlor::kernel::ProfileStore::User();
    ASSERT_TRUE(profile.Write("PM_Drives", "C", (root_ / "c").string()));
    ASSERT_TRUE(profile.Write("PM_Drives", "D", (root_ / "d").string()));
    ASSERT_TRUE(profile.Write("PM_Drives", "E", (root_ / "missing").string()));
    fs::current_path(root_ / "c");
    vexlor::kernel::ReinitialiseDriveState();
  }

  // The profile and the drive state go back with home_, after this.
  void TearDown() override { std::filesystem::current_path(oldCwd_); }

  void File(const std::string& relative) { std::ofstream(root_ / relative) << "data"; }

  vexlor::testing::ScratchHome home_{"vexlor-drives",
                                    std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"};
  std::filesystem::path root_;
  std::filesystem::path oldCwd_;
};
