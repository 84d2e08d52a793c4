// MakeFullPathName: the full path name in drive form, and its moves of the
// current drive and directory.
#include <string>

#include "drive_tree.h"
#include "files/open_dump_file.h"
#include "pm/dos.h"
#include "support/block_heap.h"

namespace {

// Runs MakeFullPathName on names in several forms and checks two results: the returned text, and
// where the call leaves the current drive and directory. Full passes the name through and frees
// the result; CurrentPlace then reads the place back from the drive state. A successful call moves
// that place, so a later call in the same test starts from where the earlier one ended. Each test
// begins in C:\, set by the base fixture.
class FullPathName : public DriveTree {
 protected:
  void SetUp() override {
    DriveTree::SetUp();
    std::filesystem::create_directories(root_ / "d" / "Docs");
    // File creates no directories, so Docs has to exist before this.
    File("d/Docs/readme.txt");
    File("c/Tools/Data/x.bin");
  }

  // The full path name of name, or "(none)".
  static std::string Full(const std::string& name) {
    // The routine takes a writable char*, so it works on a copy and the caller's name stays as it
    // was.
    std::string buf = name;
    char* full = MakeFullPathName(buf.data());
    if (full == nullptr) return "(none)";
    std::string text = full;
    // The caller owns the returned block; its text is copied out before the block is released.
    MemFree(full, 0);
    return text;
  }

  static std::string CurrentPlace() {
    USHORT drive = 0;
    ULONG map = 0;
    DosQCurDisk(&drive, &map);
    BYTE dir[512] = {};
    USHORT size = sizeof(dir);
    DosQCurDir(drive, dir, &size);
    // Drives count from 1, so 3 gives 'A' + 3 - 1 = 'C'. DosQCurDir leaves out the drive and the
    // leading backslash; at a root its text is empty and the result is "C:\".
    return std::string(1, static_cast<char>('A' + drive - 1)) + ":\\" + reinterpret_cast<char*>(dir);
  }
};

TEST_F(FullPathName, DotDotResolvesAndTheRootBecomesCurrent) {
  ASSERT_EQ(DosChDir("Tools", 0), NO_ERROR);
  EXPECT_EQ(Full("c:\\Tools\\..\\readme.txt"), "C:\\readme.txt");
  EXPECT_EQ(CurrentPlace(), "C:\\");
}

TEST_F(FullPathName, DriveWithoutPathUsesThatDrivesDirectory) {
  ASSERT_EQ(DosChDir("D:\\Docs", 0), NO_ERROR);
  // Changing the directory of D: does not select D:; only the MakeFullPathName call below does.
  EXPECT_EQ(CurrentPlace(), "C:\\");
  EXPECT_EQ(Full("d:readme.txt"), "D:\\Docs\\readme.txt");
  EXPECT_EQ(CurrentPlace(), "D:\\Docs");
}

TEST_F(FullPathName, RootRelativeNameMakesTheRootCurrent) {
  ASSERT_EQ(DosChDir("Tools", 0), NO_ERROR);
  EXPECT_EQ(Full("\\readme.txt"), "C:\\readme.txt");
  EXPECT_EQ(CurrentPlace(), "C:\\");
}

TEST_F(FullPathName, RelativeNameChangesIntoItsDirectory) {
  ASSERT_EQ(DosChDir("Tools", 0), NO_ERROR);
  EXPECT_EQ(Full("Data\\x.bin"), "C:\\Tools\\Data\\x.bin");
  EXPECT_EQ(CurrentPlace(), "C:\\Tools\\Data");
}

TEST_F(FullPathName, SlashesSeparateLikeBackslashes) {
  EXPECT_EQ(Full("Tools/Data/x.bin"), "C:\\Tools\\Data\\x.bin");
  // The call above left C:\Tools\Data current, so this name needs its leading backslash to start
  // from the root again.
  EXPECT_EQ(Full("\\Tools/Data/x.bin"), "C:\\Tools\\Data\\x.bin");
}

// A leading "/" starts a host path, shown on the drive that holds it; no
// drive holds the host's "/" in this tree.
TEST_F(FullPathName, HostPathIsShownOnTheDriveThatHoldsIt) {
  EXPECT_EQ(Full((root_ / "d" / "Docs" / "readme.txt").string()), "D:\\Docs\\readme.txt");
  EXPECT_EQ(CurrentPlace(), "D:\\Docs");
  EXPECT_EQ(Full((root_ / "c" / "Tools" / ".." / "readme.txt").string()), "C:\\readme.txt");
  EXPECT_EQ(CurrentPlace(), "C:\\");
  EXPECT_EQ(Full((root_ / "c" / "Tools" / "Data" / "x.bin").string()), "C:\\Tools\\Data\\x.bin");
  EXPECT_EQ(CurrentPlace(), "C:\\Tools\\Data");
  EXPECT_EQ(Full("/readme.txt"), "(none)");
  EXPECT_EQ(CurrentPlace(), "C:\\Tools\\Data");
}

TEST_F(FullPathName, OnlyALetterFollowedByAColonIsADrive) {
  File("c/1:x.bin");
  File("c/Tools/::y.bin");
  EXPECT_EQ(Full("1:x.bin"), "C:\\1:x.bin");
  EXPECT_EQ(Full("Tools\\::y.bin"), "C:\\Tools\\::y.bin");
  // ".." at a root stays at the root, so both are dropped before Docs.
  EXPECT_EQ(Full("d:\\..\\..\\Docs\\readme.txt"), "D:\\Docs\\readme.txt");
}

// A name the host cannot take is refused, and nothing moves.
TEST_F(FullPathName, OverLongPathIsRefused) {
  std::string deep;
  while (deep.size() < 5000) deep += "Tools\\";  // longer than any host path
  deep += "readme.txt";
  // Here one component alone is too long, while the whole path stays short.
  const std::string longName(300, 'n');
  ASSERT_EQ(DosChDir("Tools", 0), NO_ERROR);
  EXPECT_EQ(Full("\\" + deep), "(none)");
  EXPECT_EQ(Full("\\" + longName + "\\readme.txt"), "(none)");
  EXPECT_EQ(CurrentPlace(), "C:\\Tools");
  EXPECT_EQ(Full("\\Tools\\..\\readme.txt"), "C:\\readme.txt");  // the same name, short
}

TEST_F(FullPathName, BlanksGoAndTheCaseStays) {
  EXPECT_EQ(Full("  Mixed.Case  "), "C:\\Mixed.Case");
  EXPECT_EQ(Full("  MIXED.CASE  "), "(none)");
}

TEST_F(FullPathName, HiddenAndSystemFilesGetTheirFullName) {
  EXPECT_EQ(Full(".hidden"), "C:\\.hidden");
  // CheckPathName answers -1 for both of these names, yet they still get a full path.
  EXPECT_EQ(Full("pipe"), "C:\\pipe");
}

TEST_F(FullPathName, RefusedNamesGiveNothing) {
  EXPECT_EQ(Full("missing.bin"), "(none)");
  EXPECT_EQ(Full("C:\\Tools"), "(none)");
  EXPECT_EQ(Full("   "), "(none)");
  EXPECT_EQ(Full("e:\\file"), "(none)");
  EXPECT_EQ(CurrentPlace(), "C:\\");
}

}  // namespace
