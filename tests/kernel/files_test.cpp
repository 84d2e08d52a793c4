// Opening, reading and seeking files; the read-ahead block; pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/file_watch.h"
#include "platform/kernel/host_fd.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

constexpr USHORT kReadOnlyMode = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_FAIL_ON_ERROR;

USHORT Open(const std::string& name, HFILE* handle, USHORT flags = FILE_OPEN, USHORT mode = kReadOnlyMode) {
  USHORT action = 0;
  return DosOpen(name.c_str(), handle, &action, 0, FILE_NORMAL, flags, mode, 0);
}

std::string Read(HFILE handle, USHORT count) {
  std::string bytes(count, '\0');
  USHORT actual = 0xFFFF;
  EXPECT_EQ(DosRead(handle, bytes.data(), count, &actual), NO_ERROR);
  bytes.resize(actual);
  return bytes;
}

void SeekTo(HFILE handle, ULONG position) {
  ULONG now = 0;
  ASSERT_EQ(DosChgFilePtr(handle, static_cast<LONG>(position), FILE_BEGIN, &now), NO_ERROR);
  ASSERT_EQ(now, position);
}

// Changes bytes of a host file in place, as another process would, and
// moves its modification time on by a second, beyond the file system's
// timestamp granularity.
void Overwrite(const std::filesystem::path& file, off_t at, const std::string& bytes) {
  HostFd fd(::open(file.c_str(), O_WRONLY));
  ASSERT_TRUE(fd.valid());
  ASSERT_EQ(::pwrite(fd.get(), bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
}

using FilesTest = KernelTree;

TEST_F(FilesTest, OpenRefusals) {
  struct Case {
    std::string name;
    USHORT flags;
    USHORT mode;
    USHORT rc;
  };
  const std::vector<Case> cases = {
      {"nosuch", FILE_OPEN, kReadOnlyMode, ERROR_FILE_NOT_FOUND},
      {"nodir\\x", FILE_OPEN, kReadOnlyMode, ERROR_PATH_NOT_FOUND},
      {"\\sub", FILE_OPEN, kReadOnlyMode, ERROR_ACCESS_DENIED},
      {"..", FILE_OPEN, kReadOnlyMode, ERROR_ACCESS_DENIED},
      {"inner.bin\\", FILE_OPEN, kReadOnlyMode, ERROR_PATH_NOT_FOUND},
      {"M:\\x", FILE_OPEN, kReadOnlyMode, ERROR_NOT_READY},
      {"Q:\\x", FILE_OPEN, kReadOnlyMode, ERROR_INVALID_DRIVE},
      {std::string(256, 'n'), FILE_OPEN, kReadOnlyMode, ERROR_FILENAME_EXCED_RANGE},
      {"", FILE_OPEN, kReadOnlyMode, ERROR_INVALID_NAME},
      {"inner.bin", FILE_OPEN | FILE_CREATE, kReadOnlyMode, ERROR_ACCESS_DENIED},
      {"inner.bin", FILE_TRUNCATE, kReadOnlyMode, ERROR_ACCESS_DENIED},
      {"inner.bin", FILE_OPEN, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, ERROR_ACCESS_DENIED},
      {"inner.bin", FILE_OPEN, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    HFILE handle = 0xFFFF;
    EXPECT_EQ(Open(c.name, &handle, c.flags, c.mode), c.rc);
    EXPECT_EQ(handle, 0xFFFF);
  }
  // Nothing was created or truncated.
  EXPECT_FALSE(std::filesystem::exists(Host("d/sub/nosuch")));
  EXPECT_EQ(std::filesystem::file_size(Host("d/sub/inner.bin")), 40u);
}

TEST_F(FilesTest, ReadsAndSizes) {
  HFILE handle = 0;
  USHORT action = 0;
  ASSERT_EQ(DosOpen("D:\\a.txt", &handle, &action, 0, FILE_NORMAL, FILE_OPEN, kReadOnlyMode, 0), NO_ERROR);
  EXPECT_EQ(action, FILE_EXISTED);
  EXPECT_EQ(Read(handle, 3), "hel");
  EXPECT_EQ(Read(handle, 16), "lo");
  EXPECT_EQ(Read(handle, 16), "");

  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(ULONG{status.cbFile}, 5u);
  EXPECT_EQ(status.attrFile, FILE_NORMAL);
  FILESTATUSL large{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARDL, &large, sizeof large), NO_ERROR);
  EXPECT_EQ(ULONGLONG{large.cbFile}, 5u);  // a copy: the packed field is not aligned
  EXPECT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, 21), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(DosQFileInfo(handle, 3, &status, sizeof status), ERROR_INVALID_LEVEL);

  USHORT written = 7;
  EXPECT_EQ(DosWrite(handle, "x", 1, &written), ERROR_ACCESS_DENIED);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST_F(FilesTest, StaleHandlesAreRefused) {
  HFILE handle = 0;
  ASSERT_EQ(Open("inner.bin", &handle), NO_ERROR);
  ASSERT_EQ(DosClose(handle), NO_ERROR);
  // The next open does not get the handle just closed.
  HFILE other = 0;
  ASSERT_EQ(Open("inner.bin", &other), NO_ERROR);
  EXPECT_NE(other, handle);

  BYTE byte = 0;
  USHORT actual = 0;
  ULONG position = 0;
  FILESTATUS status{};
  EXPECT_EQ(DosRead(handle, &byte, 1, &actual), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosChgFilePtr(handle, 0, FILE_BEGIN, &position), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosClose(handle), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosClose(0xFFFF), ERROR_INVALID_HANDLE);
  DosClose(other);
}

TEST_F(FilesTest, Seeks) {
  HFILE handle = 0;
  ASSERT_EQ(Open("inner.bin", &handle), NO_ERROR);
  struct Case {
    LONG distance;
    USHORT method;
    USHORT rc;
    ULONG position;
  };
  const Case cases[] = {
      {10, FILE_BEGIN, NO_ERROR, 10},
      {5, FILE_CURRENT, NO_ERROR, 15},
      {-20, FILE_CURRENT, ERROR_NEGATIVE_SEEK, 15},
      {-1, FILE_END, NO_ERROR, 39},
      {100, FILE_END, NO_ERROR, 140},
      // From the start, 32-bit distances count as unsigned.
      {static_cast<LONG>(0xFFFFFFF0u), FILE_BEGIN, NO_ERROR, 0xFFFFFFF0u},
      {0, 3, ERROR_INVALID_FUNCTION, 0xFFFFFFF0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    ULONG position = 0;
    EXPECT_EQ(DosChgFilePtr(handle, c.distance, c.method, &position), c.rc);
    LONGLONG now = 0;
    ASSERT_EQ(DosChgFilePtrL(handle, 0, FILE_CURRENT, &now), NO_ERROR);
    EXPECT_EQ(now, static_cast<LONGLONG>(c.position));
  }
  EXPECT_EQ(Read(handle, 16), "");  // far past the end
  DosClose(handle);
}

// Within one epoch (what one window message does) seeks inside the block
// keep it; the first read of the next epoch sees the file as it is then.
TEST_F(FilesTest, ReadAheadBlockIsKeptForSeeksInsideItUntilTheNextEpoch) {
  WriteHostFile(Host("d/block.bin"), std::string(1000, 'a'));
  HFILE handle = 0;
  ASSERT_EQ(Open("\\block.bin", &handle), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), std::string(16, 'a'));
  Overwrite(Host("d/block.bin"), 16, std::string(32, 'b'));

  for (ULONG position : {16u, 0u, 32u}) {
    SCOPED_TRACE(position);
    SeekTo(handle, position);
    EXPECT_EQ(Read(handle, 16), std::string(16, 'a'));
  }
  ULONG now = 0;
  ASSERT_EQ(DosChgFilePtr(handle, 0, FILE_CURRENT, &now), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), std::string(16, 'a'));

  StartFileEpoch();
  SeekTo(handle, 32);
  EXPECT_EQ(Read(handle, 16), std::string(16, 'b'));
  SeekTo(handle, 0);
  EXPECT_EQ(Read(handle, 32), std::string(16, 'a') + std::string(16, 'b'));
  DosClose(handle);
}

// The read system calls this process has made so far (pread included), or
// -1 where the kernel does not count them.
long ReadCalls() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value)
    if (key == "syscr:") return value;
  return -1;
}

// Seeks inside the held block, and reads from it, cost no read at all: a
// repaint of lines already read and a seek before every line stay in memory.
TEST_F(FilesTest, SeeksAndReadsInsideTheBlockMakeNoReadCall) {
  std::string content;
  for (int i = 0; i < 200000; ++i) content += static_cast<char>(i % 251);
  WriteHostFile(Host("d/calls.bin"), content);
  HFILE handle = 0;
  ASSERT_EQ(Open("\\calls.bin", &handle), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), content.substr(0, 16));
  // Reading the counts costs reads of its own: measured first.
  const long first = ReadCalls();
  if (first < 0) GTEST_SKIP() << "no read counts in /proc/self/io";
  const long before = ReadCalls();
  const long ownCost = before - first;
  for (ULONG line : {100u, 3u, 250u, 0u, 311u}) {
    SeekTo(handle, line * 16);
    EXPECT_EQ(Read(handle, 16), content.substr(line * 16, 16));
  }
  EXPECT_EQ(ReadCalls() - before, ownCost);
  // A seek outside the block costs one read for the next block.
  SeekTo(handle, 150000);
  const long beforeOutside = ReadCalls();
  EXPECT_EQ(Read(handle, 16), content.substr(150000, 16));
  EXPECT_EQ(ReadCalls() - beforeOutside, ownCost + 1);
  DosClose(handle);
}

// A file truncated, then grown with other bytes, between two epochs: each
// epoch's reads see the file of that moment, inside the old block as well.
TEST_F(FilesTest, FileTruncatedAndGrownBetweenEpochsIsReadAsItIsNow) {
  WriteHostFile(Host("d/change.bin"), std::string(3000, 'o'));
  HFILE handle = 0;
  ASSERT_EQ(Open("\\change.bin", &handle), NO_ERROR);
  SeekTo(handle, 2000);
  EXPECT_EQ(Read(handle, 16), std::string(16, 'o'));

  std::filesystem::resize_file(Host("d/change.bin"), 100);
  StartFileEpoch();
  SeekTo(handle, 2000);
  EXPECT_EQ(Read(handle, 16), "");
  SeekTo(handle, 96);
  EXPECT_EQ(Read(handle, 16), std::string(4, 'o'));

  {
    std::ofstream out(Host("d/change.bin"), std::ios::binary | std::ios::app);
    out << std::string(2000, 'n');
  }
  StartFileEpoch();
  SeekTo(handle, 96);
  EXPECT_EQ(Read(handle, 8), "oooonnnn");
  SeekTo(handle, 2000);
  EXPECT_EQ(Read(handle, 16), std::string(16, 'n'));
  DosClose(handle);
}

// Asking for the file's size is the epoch's check: the read that follows
// needs no second one, and sees what the size said.
TEST_F(FilesTest, SizeQueryChecksTheBlockForTheEpoch) {
  WriteHostFile(Host("d/query.bin"), std::string(500, 'q'));
  HFILE handle = 0;
  ASSERT_EQ(Open("\\query.bin", &handle), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), std::string(16, 'q'));
  std::filesystem::resize_file(Host("d/query.bin"), 20);
  StartFileEpoch();
  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(ULONG{status.cbFile}, 20u);
  SeekTo(handle, 16);
  EXPECT_EQ(Read(handle, 16), std::string(4, 'q'));
  DosClose(handle);
}

TEST_F(FilesTest, FileThatShrankGivesNoStaleBytes) {
  std::string content;
  for (int i = 0; i < 100000; ++i) content += static_cast<char>('A' + i % 26);
  WriteHostFile(Host("d/shrink.bin"), content);
  HFILE handle = 0;
  ASSERT_EQ(Open("D:\\shrink.bin", &handle), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), content.substr(0, 16));
  std::filesystem::resize_file(Host("d/shrink.bin"), 10);
  StartFileEpoch();

  struct Case {
    ULONG position;
    std::string bytes;
  };
  const Case cases[] = {
      {50000, ""},   // inside the old read-ahead block
      {70000, ""},   // behind it
      {10, ""},      // at the new end
      {4, content.substr(4, 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    SeekTo(handle, c.position);
    EXPECT_EQ(Read(handle, 16), c.bytes);
  }
  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(ULONG{status.cbFile}, 10u);
  DosClose(handle);
}

// A repaint that starts exactly where the last one stopped seeks to the
// position the pointer already holds; the next epoch's check still sees a
// file that changed size.
TEST_F(FilesTest, SeekToTheHeldPositionSeesAFileThatChangedSize) {
  const std::string content(64, 'x');
  WriteHostFile(Host("d/same.bin"), content);
  HFILE handle = 0;
  ASSERT_EQ(Open("D:\\same.bin", &handle), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), content.substr(0, 16));

  std::filesystem::resize_file(Host("d/same.bin"), 20);
  StartFileEpoch();
  SeekTo(handle, 16);
  EXPECT_EQ(Read(handle, 16), content.substr(16, 4));

  {
    std::ofstream out(Host("d/same.bin"), std::ios::binary | std::ios::app);
    out << "grown";
  }
  StartFileEpoch();
  SeekTo(handle, 20);
  EXPECT_EQ(Read(handle, 16), "grown");
  DosClose(handle);
}

TEST_F(FilesTest, FileThatGrewShowsTheNewBytes) {
  WriteHostFile(Host("d/grow.bin"), "0123456789");
  HFILE handle = 0;
  ASSERT_EQ(Open("\\grow.bin", &handle), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), "0123456789");
  {
    std::ofstream out(Host("d/grow.bin"), std::ios::binary | std::ios::app);
    out << "abcdef";
  }
  // Reading on at the old end, and reading again after a seek, see them.
  EXPECT_EQ(Read(handle, 16), "abcdef");
  SeekTo(handle, 0);
  EXPECT_EQ(Read(handle, 16), "0123456789abcdef");
  DosClose(handle);
}

TEST_F(FilesTest, SequentialReadsAcrossBlockBoundaries) {
  std::string content;
  for (int i = 0; i < 200000; ++i) content += static_cast<char>(i * 7 % 251);
  WriteHostFile(Host("d/long.bin"), content);
  HFILE handle = 0;
  ASSERT_EQ(Open("\\long.bin", &handle), NO_ERROR);
  std::string all;
  for (;;) {
    const std::string part = Read(handle, 4000);
    if (part.empty()) break;
    all += part;
  }
  EXPECT_EQ(all, content);
  DosClose(handle);
}

// A FIFO opens at once, writer or not, and is read through a spool as what
// has arrived: by position, with the attributes of a FIFO.
TEST_F(FilesTest, FifoOpensWithoutBlockingAndReadsWhatHasArrived) {
  HFILE handle = 0;
  ASSERT_EQ(Open("D:\\fifo", &handle), NO_ERROR);
  auto watch = FileWatch::Start(handle);
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(Read(handle, 16), "");  // no writer yet
  HostFd writer(::open(Host("d/fifo").c_str(), O_WRONLY | O_NONBLOCK));
  ASSERT_TRUE(writer.valid());
  EXPECT_FALSE(watch->TakeChanges());  // a writer, but nothing written
  ASSERT_EQ(::write(writer.get(), "abc", 3), 3);
  EXPECT_TRUE(watch->TakeChanges());
  EXPECT_EQ(Read(handle, 16), "abc");
  ULONG position = 0;
  EXPECT_EQ(DosChgFilePtr(handle, 1, FILE_BEGIN, &position), NO_ERROR);
  EXPECT_EQ(Read(handle, 16), "bc");
  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(status.attrFile, FILE_SYSTEM);
  EXPECT_EQ(ULONG{status.cbFile}, 3u);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
}


}  // namespace
}  // namespace vexlor::kernel::testing

namespace vexlor::kernel::testing {
namespace {

TEST_F(FilesTest, FilesOfFourGibibytesAndMore) {
  constexpr uint64_t kSize = 5ull << 30;
  constexpr uint64_t kMarkAt = (4ull << 30) + (1ull << 29);
  std::error_code error;
  WriteHostFile(Host("d/huge.bin"), "");
  std::filesystem::resize_file(Host("d/huge.bin"), kSize, error);
  if (error) GTEST_SKIP() << "no sparse file of 5 GiB here";
  Overwrite(Host("d/huge.bin"), static_cast<off_t>(kMarkAt), "MARK");

  HFILE handle = 0;
  ASSERT_EQ(Open("\\huge.bin", &handle), NO_ERROR);
  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(ULONG{status.cbFile}, 0xFFFFFFFFu);
  FILESTATUSL large{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARDL, &large, sizeof large), NO_ERROR);
  EXPECT_EQ(ULONGLONG{large.cbFile}, kSize);

  LONGLONG position = 0;
  ASSERT_EQ(DosChgFilePtrL(handle, static_cast<LONGLONG>(kMarkAt), FILE_BEGIN, &position), NO_ERROR);
  EXPECT_EQ(position, static_cast<LONGLONG>(kMarkAt));
  EXPECT_EQ(Read(handle, 4), "MARK");
  ULONG low = 0;
  ASSERT_EQ(DosChgFilePtr(handle, 0, FILE_CURRENT, &low), NO_ERROR);
  EXPECT_EQ(low, static_cast<ULONG>(kMarkAt + 4));  // the low 32 bits
  DosClose(handle);
}

}  // namespace
}  // namespace vexlor::kernel::testing
