// DosReadAt: a read at a position that leaves the file pointer and the
// dump's read-ahead alone, short at the end, refused for streams.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/drives/drive_state.h"
#include "pm/dos.h"
#include "pm/host.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a directory of its own with a 100000-byte file in it, and its own drive state;
// Open hands out a read-only handle that the test closes itself.
class ReadAt : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vexlor-read-at-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Set before ReinitialiseDriveState runs, so that whatever it looks up under this variable
    // comes from the scratch directory and not from the user's own configuration.
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    vexlor::kernel::ReinitialiseDriveState();
    std::string bytes(100000, '\0');
    // 7 and 256 share no factor, so the bytes repeat only every 256 positions: a read that lands a
    // few bytes off delivers other values and fails the comparison.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(dir_ / "data.bin", std::ios::binary) << bytes;
    bytes_ = bytes;
  }
  void TearDown() override {
    // Dropped before the drive state is set up again, so the next test doesn't start from a
    // directory that is gone.
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
    vexlor::kernel::ReinitialiseDriveState();
  }
  HFILE Open(const fs::path& path) const {
    HFILE h = 0;
    USHORT action = 0;
    const std::string name = "C:" + path.string();
    EXPECT_EQ(DosOpen(name.c_str(), &h, &action, 0, FILE_NORMAL, FILE_OPEN, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0),
              NO_ERROR);
    return h;
  }

  fs::path dir_;
  std::string bytes_;
};

TEST_F(ReadAt, ReadsWhereAskedAndLeavesThePointer) {
  const HFILE h = Open(dir_ / "data.bin");
  ULONG pos = 0;
  // A pointer away from 0 shows both faults: a DosReadAt that moves it and one that rewinds it.
  ASSERT_EQ(DosChgFilePtr(h, 16, FILE_BEGIN, &pos), NO_ERROR);
  struct Case {
    LONGLONG at;
    ULONG count;
    ULONG got;
  };
  // 99990 + 100 passes the end at 100000, so 10 bytes come back; a start at or beyond the end is
  // no error but gives 0.
  const Case cases[] = {{0, 16, 16}, {70000, 20000, 20000}, {99990, 100, 10}, {100000, 5, 0}, {200000, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    std::string out(c.count, '\xAA');
    // A call that forgets to store its count leaves 99, which matches none of the cases.
    ULONG got = 99;
    ASSERT_EQ(DosReadAt(h, c.at, out.data(), c.count, &got), NO_ERROR);
    EXPECT_EQ(got, c.got);
    if (c.got > 0) {
      EXPECT_EQ(out.substr(0, c.got), bytes_.substr(static_cast<size_t>(c.at), c.got));
    }
  }
  // The pointer is where it was: the next DosRead delivers byte 16 on.
  char line[16];
  USHORT n = 0;
  ASSERT_EQ(DosRead(h, line, sizeof line, &n), NO_ERROR);
  EXPECT_EQ(std::string(line, n), bytes_.substr(16, 16));
  DosClose(h);
}

TEST_F(ReadAt, RefusesWhatItCannotRead) {
  ULONG got = 0;
  char out[4];
  EXPECT_EQ(DosReadAt(0xFFF0, 0, out, 4, &got), ERROR_INVALID_HANDLE);
  const HFILE h = Open(dir_ / "data.bin");
  EXPECT_EQ(DosReadAt(h, -1, out, 4, &got), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosReadAt(h, 0, out, 4, nullptr), ERROR_INVALID_PARAMETER);
  DosClose(h);
  // A character device is a stream (a FIFO is read through a spool, as a
  // regular file: stream_spool_test.cpp).
  const HFILE stream = Open("/dev/null");
  EXPECT_EQ(DosReadAt(stream, 0, out, 4, &got), ERROR_SEEK_ON_DEVICE);
  DosClose(stream);
}

// Where a file's data lies: a dense file is data to its end; past the end
// there is none; a stream and a handle that names nothing are refused.
TEST_F(ReadAt, TheDataOfAFileIsAskedForByPosition) {
  const HFILE h = Open(dir_ / "data.bin");
  struct Case {
    LONGLONG from, start, end;
  };
  const LONGLONG size = static_cast<LONGLONG>(bytes_.size());
  for (const Case& c : {Case{0, 0, size}, Case{777, 777, size}, Case{size, size, size}, Case{size + 9, size + 9, size + 9}}) {
    LONGLONG start = -1, end = -1;
    ASSERT_EQ(DosQueryFileData(h, c.from, &start, &end), NO_ERROR) << c.from;
    EXPECT_EQ(start, c.start) << c.from;
    EXPECT_EQ(end, c.end) << c.from;
  }
  LONGLONG start = 0, end = 0;
  EXPECT_EQ(DosQueryFileData(h, -1, &start, &end), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosQueryFileData(h, 0, nullptr, &end), ERROR_INVALID_PARAMETER);
  DosClose(h);
  EXPECT_EQ(DosQueryFileData(0xFFF0, 0, &start, &end), ERROR_INVALID_HANDLE);
  const HFILE stream = Open("/dev/null");
  EXPECT_EQ(DosQueryFileData(stream, 0, &start, &end), ERROR_SEEK_ON_DEVICE);
  DosClose(stream);
}

}  // namespace
