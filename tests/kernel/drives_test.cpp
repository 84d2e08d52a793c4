// The drive map, the current drive and directories, file attributes and
// volume labels on a temporary tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <sys/sysmacros.h>

#include "platform/kernel/files/volume_label.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

// Drive numbers passed to the Dos calls count from 1 for A:, while bits of a drive map count from
// 0. D: is therefore number 4 here but bit 3 in a map, and the DriveMap and DriveState indexes
// used further down follow the bit numbering.
constexpr USHORT kDriveC = 3, kDriveD = 4, kDriveE = 5, kDriveM = 13;

// Returns the drive's directory as DosQCurDir writes it, with no drive letter and no leading
// backslash. A drive's root thus comes back as "", which is why a failed call returns "<error>"
// and not an empty string. Pass rc to see the code itself. Drive 0 asks for the current drive.
std::string CurDir(USHORT drive, USHORT* rc = nullptr) {
  BYTE buffer[300] = {};
  USHORT length = sizeof buffer;
  const USHORT result = DosQCurDir(drive, buffer, &length);
  if (rc != nullptr) *rc = result;
  return result == NO_ERROR ? std::string(reinterpret_cast<char*>(buffer)) : std::string("<error>");
}

using DrivesTest = KernelTree;

TEST_F(DrivesTest, StartsOnTheDriveWhoseRootHoldsTheWorkingDirectory) {
  USHORT drive = 0;
  ULONG map = 0;
  ASSERT_EQ(DosQCurDisk(&drive, &map), NO_ERROR);
  EXPECT_EQ(drive, kDriveD);
  // The four bits add up to 4 + 8 + 16 + 4096 = 0x101C. M: is counted as a drive although using it
  // gives ERROR_NOT_READY in the tests below.
  EXPECT_EQ(map, (1u << 2) | (1u << 3) | (1u << 4) | (1u << 12));  // C: D: E: M:
  EXPECT_EQ(CurDir(0), "sub");
  EXPECT_EQ(CurDir(kDriveD), "sub");
  EXPECT_EQ(CurDir(kDriveE), "");
  EXPECT_EQ(CurDir(kDriveC), "");
}

TEST_F(DrivesTest, ChangeDirectoryStaysInsideTheDrive) {
  struct Case {
    const char* path;
    USHORT rc;
    const char* dirOfD;  // D:'s current directory afterwards
  };
  // The expected directories assume a start at D:\. Climbing above the root stops there without an
  // error, "/" separates like "\", and a failed change leaves the directory where it was. "E:\"
  // succeeds but moves E:'s directory, so D: stays at its root.
  const Case cases[] = {
      {"sub", NO_ERROR, "sub"},
      {"sub\\deeper", NO_ERROR, "sub\\deeper"},
      {"sub/deeper", NO_ERROR, "sub\\deeper"},
      {"sub\\deeper\\..\\..", NO_ERROR, ""},
      {"..\\..\\..", NO_ERROR, ""},
      {"..\\sub", NO_ERROR, "sub"},
      {".\\sub\\.\\deeper\\", NO_ERROR, "sub\\deeper"},
      {"d:sub", NO_ERROR, "sub"},
      {"nosuch", ERROR_PATH_NOT_FOUND, ""},
      {"a.txt", ERROR_PATH_NOT_FOUND, ""},
      {"E:\\", NO_ERROR, ""},
      {"Q:\\", ERROR_INVALID_DRIVE, ""},
      {"M:\\", ERROR_NOT_READY, ""},
      {"", ERROR_INVALID_NAME, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Goes back to the root before the next case, since "sub" would otherwise be looked up below
    // the directory that the previous case left behind.
    ASSERT_EQ(DosChDir("D:\\", 0), NO_ERROR);
    EXPECT_EQ(DosChDir(c.path, 0), c.rc);
    EXPECT_EQ(CurDir(kDriveD), c.dirOfD);
  }
}

// A name behind the verbatim prefix is one host name of the current
// directory: "\" and ":" in it are part of the name.
TEST_F(DrivesTest, VerbatimNamesAreNamesOfTheCurrentDirectory) {
  // The doubled backslash is C++ escaping: the host directory is one entry whose name holds a
  // single "\". Likewise "e:dir" is one entry and has nothing to do with drive E:.
  std::filesystem::create_directories(Host("d/sub/back\\slash"));
  std::filesystem::create_directories(Host("d/sub/e:dir"));
  WriteHostFile(Host("d/sub/x:file.bin"), "colon");
  WriteHostFile(Host("d/sub/a\\b.bin"), "backslash");
  const std::string v = kVerbatimNamePrefix;
  struct Case {
    std::string name;
    USHORT rc;
    const char* dirOfD;  // D:'s current directory afterwards, from "sub"
  };
  // "." and ".." keep their meaning behind the prefix, but a "/", an empty name and an overlong
  // name are refused. The result for "back\slash" reads like two levels below "sub" although it is
  // one, because DosQCurDir returns the name unescaped.
  const Case dirs[] = {
      {v + "back\\slash", NO_ERROR, "sub\\back\\slash"},
      {v + "e:dir", NO_ERROR, "sub\\e:dir"},
      {v + "deeper", NO_ERROR, "sub\\deeper"},
      {v + "..", NO_ERROR, ""},
      {v + ".", NO_ERROR, "sub"},
      {v + "deeper/..", ERROR_INVALID_NAME, "sub"},  // "/" is in no host name
      {v, ERROR_INVALID_NAME, "sub"},
      {v + "x:file.bin", ERROR_PATH_NOT_FOUND, "sub"},
      {v + std::string(300, 'n'), ERROR_FILENAME_EXCED_RANGE, "sub"},
  };
  for (const Case& c : dirs) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(DosChDir("D:\\sub", 0), NO_ERROR);
    EXPECT_EQ(DosChDir(c.name.c_str(), 0), c.rc);
    EXPECT_EQ(CurDir(kDriveD), c.dirOfD);
  }
  // The names below carry no directory, so they are found only from "sub". Setting it here keeps
  // this half independent of the last case in the table above.
  ASSERT_EQ(DosChDir("D:\\sub", 0), NO_ERROR);
  const struct {
    std::string name;
    const char* bytes;
  } files[] = {{v + "x:file.bin", "colon"}, {v + "a\\b.bin", "backslash"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    // Starts with all bits set, so a call that returned NO_ERROR without storing attributes would
    // fail the directory check below.
    USHORT attributes = 0xFFFF;
    EXPECT_EQ(DosQFileMode(f.name.c_str(), &attributes, 0), NO_ERROR);
    EXPECT_EQ(attributes & FILE_DIRECTORY, 0);
    HFILE file = 0;
    USHORT action = 0;
    ASSERT_EQ(DosOpen(f.name.c_str(), &file, &action, 0, FILE_NORMAL, FILE_OPEN, OPEN_SHARE_DENYNONE, 0), NO_ERROR);
    char bytes[16] = {};
    USHORT count = 0;
    EXPECT_EQ(DosRead(file, bytes, sizeof(bytes), &count), NO_ERROR);
    // Building the string from count checks the length as well as the bytes. The two files hold
    // different text, so opening the wrong one would show.
    EXPECT_EQ(std::string(bytes, count), f.bytes);
    DosClose(file);
  }
}

// Each drive remembers its own directory. Naming a drive letter in DosChDir moves that drive's
// directory and leaves the current drive alone, unlike the host paths in the next test.
TEST_F(DrivesTest, ChangeDirectoryOnAnotherDriveKeepsTheCurrentDrive) {
  std::filesystem::create_directories(Host("e/docs"));
  ASSERT_EQ(DosChDir("E:\\docs", 0), NO_ERROR);
  USHORT drive = 0;
  ULONG map = 0;
  DosQCurDisk(&drive, &map);
  EXPECT_EQ(drive, kDriveD);
  EXPECT_EQ(CurDir(kDriveE), "docs");
  // A name with a drive but no separator is relative to that drive's directory.
  WriteHostFile(Host("e/docs/readme.txt"), "r");
  USHORT attributes = 0xFFFF;
  EXPECT_EQ(DosQFileMode("e:readme.txt", &attributes, 0), NO_ERROR);
  EXPECT_EQ(attributes, FILE_NORMAL);
}

// A name that begins with "/" is a host path: it lies on the drive whose
// root is its longest prefix, and changing into it makes that drive current.
// A name that begins with "\\" is the current drive's root.
TEST_F(DrivesTest, HostPathsLieOnTheDriveWhoseRootIsTheirLongestPrefix) {
  std::filesystem::create_directories(Host("e/docs"));
  WriteHostFile(Host("e/docs/readme.txt"), "r");
  struct Case {
    std::string path;
    USHORT current;     // the current drive afterwards
    const char* dir;    // its current directory
  };
  // Dots are resolved before the roots are compared: "e/../d/./sub" becomes "d/sub" and lands on
  // D:, although it begins with E:'s root. A trailing slash changes nothing.
  const Case cases[] = {
      {Host("e/docs"), kDriveE, "docs"},
      {Host("d/sub/deeper/"), kDriveD, "sub\\deeper"},
      {Host("e/../d/./sub"), kDriveD, "sub"},
      {Host("e"), kDriveE, ""},
      {tmp_.path().string(), kDriveC, ""},  // above every mapped root but "/": C:
      {"/", kDriveC, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Starts each case from D:, so that a case expecting E: or C: proves that DosChDir itself
    // switched the drive.
    ASSERT_EQ(DosSelectDisk(kDriveD), NO_ERROR);
    ASSERT_EQ(DosChDir(c.path.c_str(), 0), NO_ERROR);
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    EXPECT_EQ(drive, c.current);
    // On C: the directory would be the temporary tree's own path, which differs from run to run,
    // so just the drive is compared there.
    if (c.current != kDriveC) {
      EXPECT_EQ(CurDir(c.current), c.dir);
    }
  }
  USHORT attributes = 0xFFFF;
  EXPECT_EQ(DosQFileMode(Host("e/docs/readme.txt").c_str(), &attributes, 0), NO_ERROR);
  EXPECT_EQ(DosQFileMode("/etc/../etc/passwd", &attributes, 0), NO_ERROR);
  // "\\" keeps its meaning: the root of the current drive.
  ASSERT_EQ(DosSelectDisk(kDriveD), NO_ERROR);
  ASSERT_EQ(DosChDir("\\sub", 0), NO_ERROR);
  EXPECT_EQ(CurDir(kDriveD), "sub");
  EXPECT_EQ(DosQFileMode("\\a.txt", &attributes, 0), NO_ERROR);
}

TEST_F(DrivesTest, HostPathThatNoDriveHoldsIsRefused) {
  // An empty value takes C: out of the map, and with it the root "/" that would hold any host
  // path. The entry must be written before the drive state is set up again, or the calls below
  // would still find C:.
  ASSERT_TRUE(ProfileStore::User().Write(kDriveMapApplication, "C", ""));
  ReinitialiseDriveState();
  USHORT attributes = 0;
  EXPECT_EQ(DosQFileMode("/etc/passwd", &attributes, 0), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(DosChDir("/etc", 0), ERROR_PATH_NOT_FOUND);
  // The temporary directory contains the roots of D: and E: but lies inside neither, so it is
  // refused too.
  EXPECT_EQ(DosChDir(tmp_.path().c_str(), 0), ERROR_PATH_NOT_FOUND);
  HFILE file = 0;
  USHORT action = 0;
  EXPECT_EQ(DosOpen("/etc/passwd", &file, &action, 0, FILE_NORMAL, FILE_OPEN, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0),
            ERROR_PATH_NOT_FOUND);
  // What a drive holds is still found.
  EXPECT_EQ(DosQFileMode(Host("d/a.txt").c_str(), &attributes, 0), NO_ERROR);
  // The refused directory changes must not have moved the current drive.
  USHORT drive = 0;
  ULONG map = 0;
  DosQCurDisk(&drive, &map);
  EXPECT_EQ(drive, kDriveD);
}

TEST_F(DrivesTest, CurrentDirectoryTooLongForTheBuffer) {
  ASSERT_EQ(DosChDir("\\sub\\deeper", 0), NO_ERROR);
  BYTE buffer[16] = {};
  // The length goes in as the buffer's size and comes back as the size needed when it is too
  // small. "sub\deeper" has 10 characters, so 5 fails and reports 11, and exactly 11 is then
  // enough.
  USHORT length = 5;
  EXPECT_EQ(DosQCurDir(0, buffer, &length), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(length, 11);  // "sub\deeper" and its NUL
  length = 11;
  EXPECT_EQ(DosQCurDir(0, buffer, &length), NO_ERROR);
  EXPECT_STREQ(reinterpret_cast<char*>(buffer), "sub\\deeper");
}

TEST_F(DrivesTest, SelectingDrives) {
  struct Case {
    USHORT drive;
    USHORT selectRc;
    USHORT curDirRc;
  };
  // The last column is the result of asking for the current drive's directory afterwards. A
  // refused selection leaves D: current, so that query still succeeds. Number 0 means the current
  // drive to DosQCurDir but is no drive to select, 17 is the unmapped Q:, and 27 lies past Z:.
  const Case cases[] = {
      {kDriveE, NO_ERROR, NO_ERROR},
      {kDriveM, NO_ERROR, ERROR_NOT_READY},  // selectable, like an empty floppy drive
      {17, ERROR_INVALID_DRIVE, NO_ERROR},
      {0, ERROR_INVALID_DRIVE, NO_ERROR},
      {27, ERROR_INVALID_DRIVE, NO_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    ASSERT_EQ(DosSelectDisk(kDriveD), NO_ERROR);
    EXPECT_EQ(DosSelectDisk(c.drive), c.selectRc);
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    EXPECT_EQ(drive, c.selectRc == NO_ERROR ? c.drive : kDriveD);
    USHORT rc = 0;
    CurDir(0, &rc);
    EXPECT_EQ(rc, c.curDirRc);
  }
  USHORT rc = 0;
  // Asks for Q: directly, since the loop above queries whatever drive is current and never reaches
  // an unmapped one.
  CurDir(17, &rc);
  EXPECT_EQ(rc, ERROR_INVALID_DRIVE);
}

TEST_F(DrivesTest, FileModes) {
  struct Case {
    std::string name;
    USHORT rc;
    USHORT attributes;
  };
  // Relative names start from D:\sub. A missing last part gives ERROR_FILE_NOT_FOUND, while a
  // missing directory, or a file used as one, gives ERROR_PATH_NOT_FOUND. A leading dot in the
  // name sets FILE_HIDDEN, also on a directory, and a FIFO counts as FILE_SYSTEM.
  const std::vector<Case> cases = {
      {"D:\\a.txt", NO_ERROR, FILE_NORMAL},
      {"..\\a.txt", NO_ERROR, FILE_NORMAL},
      {"\\.hidden", NO_ERROR, FILE_HIDDEN},
      {"\\sub", NO_ERROR, FILE_DIRECTORY},
      {"\\.hdir", NO_ERROR, FILE_DIRECTORY | FILE_HIDDEN},
      {"\\fifo", NO_ERROR, FILE_SYSTEM},
      {"D:\\", NO_ERROR, FILE_DIRECTORY},
      {"inner.bin", NO_ERROR, FILE_NORMAL},
      {"nosuch", ERROR_FILE_NOT_FOUND, 0},
      {"nodir\\x", ERROR_PATH_NOT_FOUND, 0},
      {"inner.bin\\x", ERROR_PATH_NOT_FOUND, 0},
      {"M:x", ERROR_NOT_READY, 0},
      {"Q:x", ERROR_INVALID_DRIVE, 0},
      {std::string(300, 'n'), ERROR_FILENAME_EXCED_RANGE, 0},
      {"", ERROR_INVALID_NAME, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    USHORT attributes = 0xFFFF;
    EXPECT_EQ(DosQFileMode(c.name.c_str(), &attributes, 0), c.rc);
    if (c.rc == NO_ERROR) {
      EXPECT_EQ(attributes, c.attributes);
    }
  }
}

TEST_F(DrivesTest, FileTheUserMayNotWriteIsReadOnly) {
  // Permission bits do not stop root from writing, so mode 0444 would not make the file read-only
  // for that user.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write every file";
  WriteHostFile(Host("d/ro.txt"), "r");
  ASSERT_EQ(chmod(Host("d/ro.txt").c_str(), 0444), 0);
  USHORT attributes = 0;
  ASSERT_EQ(DosQFileMode("\\ro.txt", &attributes, 0), NO_ERROR);
  EXPECT_EQ(attributes, FILE_READONLY);
}

TEST_F(DrivesTest, VolumeLabelQueries) {
  // /proc never has a label.
  MapDrive("P", "/proc");
  // Needed after MapDrive for P: to be known to the calls below.
  ReinitialiseDriveState();
  struct Case {
    USHORT drive;
    USHORT size;
    USHORT rc;
  };
  // Byte 4 of the record is the label's length and the text starts at byte 5, so even an empty
  // label with its NUL takes 6 bytes. Size 5 is refused whether or not D: has a label.
  const Case cases[] = {
      {16, 19, ERROR_NO_VOLUME_LABEL},   // P:
      {kDriveM, 19, ERROR_NOT_READY},
      {17, 19, ERROR_INVALID_DRIVE},
      {kDriveD, 5, ERROR_BUFFER_OVERFLOW},  // no room for even an empty label
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drive);
    BYTE info[19] = {};
    EXPECT_EQ(DosQFSInfo(c.drive, FSIL_VOLSER, info, c.size), c.rc);
  }
  BYTE info[19] = {};
  EXPECT_EQ(DosQFSInfo(kDriveD, 7, info, sizeof info), ERROR_INVALID_LEVEL);
}

TEST_F(DrivesTest, VolumeLabelIsNulTerminatedAndCutToTheBuffer) {
  BYTE info[19];
  // Filled with a nonzero byte so that the NUL checked after the label must have been written by
  // the call.
  std::fill(std::begin(info), std::end(info), 0xEE);
  const USHORT rc = DosQFSInfo(0, FSIL_VOLSER, info, sizeof info);
  if (rc == ERROR_NO_VOLUME_LABEL) GTEST_SKIP() << "the temporary directory's file system has no label";
  ASSERT_EQ(rc, NO_ERROR);
  // Four bytes come before the length byte, and the NUL takes one more, so a 19-byte buffer leaves
  // room for 19 - 6 = 13 characters.
  const size_t length = info[4];
  EXPECT_LE(length, sizeof info - 6);
  EXPECT_EQ(info[5 + length], 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(info + 5)).size(), length);
  // Seven bytes leave room for 7 - 6 = 1 character. The label is cut to its first character and
  // the length says 1, with NO_ERROR and not ERROR_BUFFER_OVERFLOW.
  BYTE small[7];
  ASSERT_EQ(DosQFSInfo(0, FSIL_VOLSER, small, sizeof small), NO_ERROR);
  EXPECT_EQ(small[4], 1);
  EXPECT_EQ(small[5], info[5]);
  EXPECT_EQ(small[6], 0);
}

TEST_F(DrivesTest, AllocationFiguresOfADrive) {
  FSALLOCATE info{};
  ASSERT_EQ(DosQFSInfo(kDriveD, FSIL_ALLOC, reinterpret_cast<PBYTE>(&info), sizeof info), NO_ERROR);
  // The unit counts depend on the host's file system, so apart from the sector size just their
  // relation is checked.
  EXPECT_EQ(info.cbSector, 512);
  EXPECT_GT(info.cUnit, 0u);
  EXPECT_LE(info.cUnitAvail, info.cUnit);
}

TEST(DriveMapTest, ProfileEntriesAddReplaceAndRemoveLetters) {
  TempDir tmp;
  ProfileStore profile(tmp.path() / "profile.ini");
  // A key may be lower case and end in a colon, and doubled or trailing slashes are dropped from
  // the root.
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "e:", "/srv//data/"));
  // The explicit length of 5 keeps the NUL as part of the value, and the root expected below is
  // "/mnt" without it.
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "F", std::string("/mnt\0", 5)));
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "C", ""));
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "G", "relative/dir"));
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "HH", "/ignored"));
  const DriveMap map = DriveMap::FromProfile(profile);
  // Bits 4 and 5 are E: and F:. The empty value removed the default C:, the relative path mapped
  // no G:, and the two-letter key was ignored.
  EXPECT_EQ(map.LogicalDrives(), (1u << 4) | (1u << 5));
  EXPECT_EQ(map.Root(4), "/srv/data");
  EXPECT_EQ(map.Root(5), "/mnt");
  // A profile that does not exist leaves the default map, which is C: alone.
  EXPECT_EQ(DriveMap::FromProfile(ProfileStore(tmp.path() / "none.ini")).LogicalDrives(), 1u << 2);
}

// "~/" at the start of a root stands for the home directory; without an
// absolute HOME, or in any other form, the entry maps nothing.
TEST(DriveMapTest, TildeStandsForTheHomeDirectory) {
  TempDir tmp;
  const char* saved = std::getenv("HOME");
  // Copied before the loop because setenv and unsetenv may invalidate the pointer from getenv.
  // Afterwards saved is just tested for null, to tell an unset HOME from an empty one.
  const std::string restore = saved ? saved : "";
  ProfileStore profile(tmp.path() / "profile.ini");
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "D", "~/projects//x/"));
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "E", "~"));
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "F", "~other/dir"));
  ASSERT_TRUE(profile.Write(kDriveMapApplication, "G", "/data/~/x"));
  // G: is mapped in all cases, as its "~" is not at the start and stays literal. F: never is,
  // because "~other" is not a home form that is understood. With HOME "/" the joined path
  // collapses to "/projects/x" without a doubled slash.
  const struct {
    const char* home;  // nullptr: unset
    ULONG drives;
    const char* d;
    const char* e;
  } cases[] = {
      {"/home/me", (1u << 2) | (1u << 3) | (1u << 4) | (1u << 6), "/home/me/projects/x", "/home/me"},
      {"/", (1u << 2) | (1u << 3) | (1u << 4) | (1u << 6), "/projects/x", "/"},
      {"relative/home", (1u << 2) | (1u << 6), nullptr, nullptr},
      {nullptr, (1u << 2) | (1u << 6), nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.home ? c.home : "(unset)");
    if (c.home) {
      setenv("HOME", c.home, 1);
    } else {
      unsetenv("HOME");
    }
    // Built anew for each case, since the tilde is replaced while the profile is read.
    const DriveMap map = DriveMap::FromProfile(profile);
    EXPECT_EQ(map.LogicalDrives(), c.drives);
    if (c.d) {
      EXPECT_EQ(map.Root(3), c.d);
      EXPECT_EQ(map.Root(4), c.e);
    }
    EXPECT_EQ(map.Root(6), "/data/~/x");
  }
  // The environment is shared by the whole test process, so HOME is put back, or unset again, for
  // the tests that follow.
  if (saved) {
    setenv("HOME", restore.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

TEST(DriveMapTest, TheLongestMappedRootHoldsTheWorkingDirectory) {
  TempDir tmp;
  std::filesystem::create_directories(tmp.path() / "x" / "y" / "z");
  DriveMap map = DriveMap::Default();
  map.Map(3, (tmp.path() / "x").string());
  map.Map(4, (tmp.path() / "x" / "y").string());
  // The roots of C:, D: and E: all hold this directory. E: (index 4) has the longest, so it
  // becomes current with the remaining part "z", while C: starts at its root.
  const DriveState state = InitialDriveState(map, (tmp.path() / "x" / "y" / "z").string());
  EXPECT_EQ(state.current, 4);
  EXPECT_EQ(state.directories[4], std::vector<std::string>{"z"});
  EXPECT_TRUE(state.directories[2].empty());

  DriveMap noC;
  noC.Map(5, (tmp.path() / "x").string());
  // No mapped root holds "/" here, so the mapped drive F: (index 5) becomes current, at its root.
  const DriveState elsewhere = InitialDriveState(noC, "/");
  EXPECT_EQ(elsewhere.current, 5);
  EXPECT_TRUE(elsewhere.directories[5].empty());
}

}  // namespace
}  // namespace vexlor::kernel::testing

namespace vexlor::kernel::testing {
namespace {

// A label directory of our own whose one link leads to the block device
// that holds the temporary directory, under an escaped name as udev writes.
// The device node is the host's own or, failing that, one made here.
std::optional<std::string> BlockDeviceNodeOf(dev_t device, const std::filesystem::path& scratch) {
  const std::string hostNode =
      "/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
  struct stat st {};
  // stat follows links, and st_rdev is the device a node stands for, so this accepts the host's
  // node just when it really leads to the wanted device.
  if (::stat(hostNode.c_str(), &st) == 0 && S_ISBLK(st.st_mode) && st.st_rdev == device) return hostNode;
  const std::string ownNode = (scratch / "blockdev").string();
  // Making a device node normally needs privileges. When that fails too, the caller gets nullopt
  // and skips its test.
  if (::mknod(ownNode.c_str(), S_IFBLK | 0600, device) == 0) return ownNode;
  return std::nullopt;
}

TEST(VolumeLabelTest, LabelOfTheDeviceThatHoldsTheDirectory) {
  TempDir tmp;
  struct stat st {};
  ASSERT_EQ(::stat(tmp.path().c_str(), &st), 0);
  const auto node = BlockDeviceNodeOf(st.st_dev, tmp.path());
  if (!node) GTEST_SKIP() << "no block device node for the temporary directory";
  const std::string device = *node;
  const auto labels = tmp.path() / "by-label";
  std::filesystem::create_directories(labels);
  // The link's name holds the four characters \x20, which the label must return as a space.
  std::filesystem::create_symlink(device, labels / "Vex\\x20Disk");
  EXPECT_EQ(VolumeLabelOf(tmp.path().string(), labels.string()), "Vex Disk");
  // Leaves a link to a character device as the sole entry, so a lookup that ignored the kind of
  // device would show here.
  std::filesystem::remove(labels / "Vex\\x20Disk");
  std::filesystem::create_symlink("/dev/null", labels / "NotABlockDevice");
  EXPECT_EQ(VolumeLabelOf(tmp.path().string(), labels.string()), std::nullopt);
  EXPECT_EQ(VolumeLabelOf("/proc"), std::nullopt);
}

}  // namespace
}  // namespace vexlor::kernel::testing
