// The current-directory and volume texts on a tree of mapped drives.
#include "files/current_place.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

#include "drive_tree.h"
#include "pm/dos.h"

namespace {

using CurrentPlace = DriveTree;

// Asks for the current directory and the volume label of mapped drives and checks the text, the
// returned flag and the cut when the buffer is small. Each test first moves to a drive or
// directory with the Dos calls, since the queries take no path and answer for the current place.
// Sizes passed to them include the terminating zero. The label tests also need a block device node
// and are skipped where none can be had.
std::string CurDir(USHORT size, BOOL* ok) {
  std::string buf(size, '#');
  *ok = QueryCurDirText(buf.data(), size);
  return buf.c_str();
}

std::string Volume(USHORT size) {
  // One byte more than the query is told about; it must still be '#' afterwards.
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
  // Drives count from 1 for A:, so 4 is D: and, further down, 5 is E:.
  ASSERT_EQ(DosSelectDisk(4), NO_ERROR);
  EXPECT_EQ(CurDir(80, &ok), "D:\\");
  EXPECT_EQ(ok, TRUE);
}

TEST_F(CurrentPlace, DirectoryThatDoesNotFitGivesOnlyTheDrive) {
  ASSERT_EQ(DosChDir("Tools\\Data", 0), NO_ERROR);
  BOOL ok = TRUE;
  // "C:\Tools\Data" needs 14 bytes with its zero. With 8 the directory is left out whole, not cut,
  // and the result is FALSE.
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
  // "(none)" needs 7 bytes with its zero, so at 6 the last character goes; unlike a directory, a
  // volume text is cut to fit.
  EXPECT_EQ(Volume(6), "(none");
  EXPECT_EQ(Volume(4), "(no");
  EXPECT_EQ(Volume(1), "");
}

// A label directory of the test's own, as udev keeps /dev/disk/by-label:
// one link, named by the label, to a node of the device that holds drive
// C:'s directory; nothing when no such node can be had.
bool LabelDriveC(const std::filesystem::path& root, const std::string& escapedLabel) {
  struct stat st {};
  if (::stat((root / "c").c_str(), &st) != 0) return false;
  const std::filesystem::path node = root / "blockdev";
  const std::string hostNode = "/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  struct stat host {};
  // The existing node serves only if it is a block device with the same device number as the
  // directory. Otherwise mknod has to make one, which usually takes privileges; its failure gives
  // false.
  const bool hostHasIt = ::stat(hostNode.c_str(), &host) == 0 && S_ISBLK(host.st_mode) && host.st_rdev == st.st_dev;
  if (!hostHasIt && ::mknod(node.c_str(), S_IFBLK | 0600, st.st_dev) != 0) return false;
  std::filesystem::create_directories(root / "by-label");
  std::filesystem::create_symlink(hostHasIt ? std::filesystem::path(hostNode) : node, root / "by-label" / escapedLabel);
  vexlor::kernel::Drives().labelDirectory = (root / "by-label").string();
  return true;
}

TEST_F(CurrentPlace, VolumeLabelAndItsCut) {
  if (!LabelDriveC(root_, "VEXLOR\\x20DATA")) GTEST_SKIP() << "no block device node can be made here";
  const struct {
    // "VEXLOR DATA" has 11 characters: size 12 just holds it with its zero, size 11 loses the last
    // A.
    USHORT size;
    const char* text;
  } cases[] = {{14, "VEXLOR DATA"}, {12, "VEXLOR DATA"}, {11, "VEXLOR DAT"}, {4, "VEX"}, {1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    std::string buf(c.size + 1, '#');
    EXPECT_EQ(QueryVolumeText(buf.data(), c.size), TRUE);
    EXPECT_EQ(buf[c.size], '#') << "wrote past size";
    EXPECT_EQ(std::string(buf.c_str()), c.text);
  }
}

TEST_F(CurrentPlace, LongVolumeLabelIsCutToTheInfoBuffer) {
  if (!LabelDriveC(root_, "A-VERY-LONG-VOLUME-LABEL")) GTEST_SKIP() << "no block device node can be made here";
  EXPECT_EQ(Volume(14), "A-VERY-LONG-V");  // 13 characters fit behind byte 5 of 19
  EXPECT_EQ(Volume(5), "A-VE");
}

}  // namespace
