// The read-ahead block over a sparse file: a block that lies in a hole is
// its zeros, written without a read, so a view of a disk image's hole puts
// nothing of it in the page cache; a block with data in it is read as
// ever, and the bytes on both sides of every edge are the file's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/files/file_epoch.h"
#include "pm/dos.h"
#include "pm/host.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMiB = uint64_t{1} << 20;

// The pages of [first, end) of the file in the page cache.
size_t ResidentPages(const fs::path& file, uint64_t first, uint64_t end) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  void* map = ::mmap(nullptr, end - first, PROT_READ, MAP_SHARED, fd, static_cast<off_t>(first));
  ::close(fd);
  if (map == MAP_FAILED) return SIZE_MAX;
  std::vector<unsigned char> in((end - first + page - 1) / page);
  size_t pages = 0;
  if (::mincore(map, end - first, in.data()) == 0)
    for (const unsigned char c : in) pages += c & 1;
  ::munmap(map, end - first);
  return pages;
}

TEST(ReadAheadOverHoles, AHoleIsReadAsZerosWithoutEnteringThePageCache) {
  char pattern[] = "/tmp/vexlor-hole-read-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern, file = dir / "image.bin";
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  vexlor::kernel::ReinitialiseDriveState();
  // 16 MiB: a hole, 4 KiB of data at 8 MiB, a hole to the end.
  const uint64_t size = 16 * kMiB, dataAt = 8 * kMiB;
  std::string data(4096, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + 1);
  {
    const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ASSERT_EQ(::pwrite(fd, data.data(), data.size(), static_cast<off_t>(dataAt)), static_cast<ssize_t>(data.size()));
    ::fsync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
  }
  HFILE h = 0;
  USHORT action = 0;
  const std::string name = "C:" + file.string();
  ASSERT_EQ(DosOpen(name.c_str(), &h, &action, 0, FILE_NORMAL, FILE_OPEN, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0),
            NO_ERROR);
  vexlor::kernel::StartFileEpoch();
  // The byte the file holds at `at`.
  auto byteAt = [&](uint64_t at) -> BYTE {
    return at >= dataAt && at < dataAt + data.size() ? static_cast<BYTE>(data[at - dataAt]) : 0;
  };
  struct Case {
    const char* name;
    uint64_t at;
    USHORT count;
  };
  const Case cases[] = {
      {"the first line", 0, 16},
      {"a line in the middle of the first hole", 3 * kMiB + 48, 16},
      {"the last line before the data", dataAt - 16, 16},
      {"across the hole's end into the data", dataAt - 8, 16},
      {"the data's last line", dataAt + data.size() - 16, 16},
      {"across the data's end into the hole", dataAt + data.size() - 8, 16},
      {"a line of the last hole", size - 4096, 16},
      {"the file's last line", size - 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LONGLONG at = 0;
    ASSERT_EQ(DosChgFilePtrL(h, static_cast<LONGLONG>(c.at), FILE_BEGIN, &at), NO_ERROR);
    BYTE out[16];
    USHORT got = 0;
    ASSERT_EQ(DosRead(h, out, c.count, &got), NO_ERROR);
    ASSERT_EQ(got, c.count);
    for (USHORT i = 0; i < got; ++i) EXPECT_EQ(out[i], byteAt(c.at + i)) << "byte " << c.at + i;
  }
  // Of the holes, only the pages that share a block with the data may
  // have been read: none of the first hole's first 7 MiB, none of the last
  // hole past the block after the data.
  const size_t inFirst = ResidentPages(file, 0, 7 * kMiB), inLast = ResidentPages(file, dataAt + kMiB, size);
  EXPECT_EQ(inFirst, 0u);
  EXPECT_EQ(inLast, 0u);
  DosClose(h);
  unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(dir);
  vexlor::kernel::ReinitialiseDriveState();
}

}  // namespace
