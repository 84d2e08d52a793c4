// The current-directory and volume texts on a tree of mapped drives.
#include "files/current_place.h"

#include <string>

#include "drive_tree.h"
#include "pm/dos.h"

namespace {

using CurrentPlace = DriveTree;

std::string CurDir(USHORT size, BOOL* ok) {
  std::string buf(size, '#');
  *ok = QueryCurDirText(buf.data(), size);
  return buf.c_str();
}

std::string Volume(USHORT size) {
  std::string buf(size + 1, '#');
  QueryVolumeText(buf.data(), size);
  EXPECT_EQ(buf[size], '#') << "wrote past size";
  return buf.c_str();
}

TEST_F(CurrentPlace, DirectoryTextAtRootBelowItAndOnAnotherDrive) {
  BOOL ok = FALSE;
  EXPECT_EQ(CurDir(256, &ok), "C:\\");
  EXPECT_EQ(ok, TRUE);
  ASSERT_EQ(DosChDir("Tools\\Data", 0), NO_ERROR);
  EXPECT_EQ(CurDir(256, &ok), "C:\\Tools\\Data");  // the host's case is kept
  EXPECT_EQ(ok, TRUE);
  ASSERT_EQ(DosSelectDisk(4), NO_ERROR);
  EXPECT_EQ(CurDir(80, &ok), "D:\\");
  EXPECT_EQ(ok, TRUE);
}

TEST_F(CurrentPlace, DirectoryThatDoesNotFitGivesOnlyTheDrive) {
  ASSERT_EQ(DosChDir("Tools\\Data", 0), NO_ERROR);
  BOOL ok = TRUE;
  EXPECT_EQ(CurDir(8, &ok), "C:");
  EXPECT_EQ(ok, FALSE);
}

TEST_F(CurrentPlace, DriveThatIsNotReady) {
  ASSERT_EQ(DosSelectDisk(5), NO_ERROR);
  BOOL ok = TRUE;
  EXPECT_EQ(CurDir(256, &ok), "E:");
  EXPECT_EQ(ok, FALSE);
  EXPECT_EQ(Volume(14), "(unknown)");
}

TEST_F(CurrentPlace, VolumeWithoutLabelAndCutTexts) {
  EXPECT_EQ(Volume(14), "(none)");
  EXPECT_EQ(Volume(7), "(none)");
  EXPECT_EQ(Volume(6), "(none");
  EXPECT_EQ(Volume(4), "(no");
  EXPECT_EQ(Volume(1), "");
}

}  // namespace
