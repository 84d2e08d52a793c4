// The file window over a real file that changes under it.
#include "engine/file_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/view_state.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/files/file_epoch.h"
#include "pm/dos.h"
#include "tests/fixtures/shown_file.h"

namespace {


using FileWindow = vexlor::testing::ShownFileTest;

TEST_F(FileWindow, NoFileIsOpenWithoutAHandle) {
  EXPECT_EQ(IsFileOpen(), TRUE);
  const HFILE open = viewState.fileHandle;
  viewState.fileHandle = kNoFile;
  EXPECT_EQ(IsFileOpen(), FALSE);
  viewState.fileHandle = open;
}

TEST_F(FileWindow, SeekOnceThenSuccessiveLines) {
  EXPECT_EQ(SeekLine(0), 0u);
  BYTE line[16];
  const USHORT expected[] = {16, 16, 8, 0, 0};
  for (int n = 0; n < 5; ++n) {
    ASSERT_EQ(ReadLine(line), expected[n]) << "line " << n;
    if (expected[n] > 0) {
      EXPECT_EQ(line[0], 16 * n);
    }
  }
  EXPECT_EQ(SeekLine(1), 16u);
  ASSERT_EQ(ReadLine(line), 16);
  EXPECT_EQ(line[15], 31);
  EXPECT_EQ(SeekLine(7), 112u);  // past the end: the seek works, the read is empty
  EXPECT_EQ(ReadLine(line), 0);
}

TEST_F(FileWindow, ShrunkFileReadsGiveZeroNeverStaleBytes) {
  BYTE line[16];
  SeekLine(0);
  ASSERT_EQ(ReadLine(line), 16);
  Write(20);
  SeekLine(2);
  EXPECT_EQ(ReadLine(line), 0);
  SeekLine(1);
  EXPECT_EQ(ReadLine(line), 4);
  EXPECT_EQ(line[3], 19);
  Write(0);
  SeekLine(0);
  EXPECT_EQ(ReadLine(line), 0);
}

TEST_F(FileWindow, GrownFileShowsItsNewLines) {
  BYTE line[16];
  SeekLine(2);
  ASSERT_EQ(ReadLine(line), 8);
  Write(70);
  SeekLine(2);
  EXPECT_EQ(ReadLine(line), 16);
  EXPECT_EQ(ReadLine(line), 16);
  EXPECT_EQ(ReadLine(line), 6);
  EXPECT_EQ(line[5], 69);
}

// A run of lines is what as many line reads give, and the reads go on
// after it; a run longer than one kernel read is read in several.
TEST_F(FileWindow, ARunOfLinesReadsAsTheLinesOneByOne) {
  BYTE lines[5 * 16];
  SeekLine(0);
  ASSERT_EQ(ReadLines(lines, 5), 40u);
  for (size_t i = 0; i < 40; ++i) EXPECT_EQ(lines[i], static_cast<BYTE>(i)) << i;
  SeekLine(0);
  ASSERT_EQ(ReadLines(lines, 1), 16u);
  ASSERT_EQ(ReadLine(lines), 16);
  EXPECT_EQ(lines[0], 16);
  EXPECT_EQ(ReadLines(lines, 3), 8u);
  EXPECT_EQ(lines[7], 39);
  EXPECT_EQ(ReadLines(lines, 3), 0u);

  const uint64_t size = 2 * kMaxLinesPerRead * 16 + 100;
  byteAt_ = [](uint64_t i) { return static_cast<BYTE>(i * 7 + i / 256); };
  Write(size);
  std::vector<BYTE> all(size + 16);
  SeekLine(0);
  ASSERT_EQ(ReadLines(all.data(), all.size() / 16), size);
  for (uint64_t i = 0; i < size; ++i) ASSERT_EQ(all[i], byteAt_(i)) << i;
}

TEST(FileWindowWithoutFile, RefusedSeekReturnsTheLinesOffsetAndReadGivesZero) {
  viewState.fileHandle = 0x7777;  // not an open handle
  EXPECT_EQ(SeekLine(0x123456789ull), 0x1234567890ull);
  BYTE line[16];
  EXPECT_EQ(ReadLine(line), 0);
  EXPECT_EQ(ReadLines(line, 1), 0u);
  viewState.fileHandle = kNoFile;
}

}  // namespace
