// Write-only opens: existing files and character devices, print-server
// destinations, the write buffer and its errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "platform/kernel/devices/output_device.h"
#include "platform/kernel/files/output_devices.h"
#include "pm/dos.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

constexpr USHORT kDeviceMode = OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_WRITE_THROUGH;

USHORT OpenDevice(const std::string& name, HFILE* handle, USHORT flags = FILE_OPEN, USHORT mode = kDeviceMode) {
  USHORT action = 0;
  return DosOpen(name.c_str(), handle, &action, 0, FILE_NORMAL, flags, mode, 0);
}

using OutputDeviceTest = KernelTreeWithoutPrintServer;

TEST_F(OutputDeviceTest, NothingIsCreatedOrTruncated) {
  struct Case {
    std::string name;
    USHORT flags;
    USHORT rc;
  };
  const std::vector<Case> cases = {
      {"D:\\sub\\nosuch.prn", FILE_OPEN, ERROR_FILE_NOT_FOUND},
      {"./nosuch.prn", FILE_OPEN, ERROR_FILE_NOT_FOUND},
      {"D:\\nodir\\x.prn", FILE_OPEN, ERROR_PATH_NOT_FOUND},
      {"D:\\sub\\nosuch.prn", FILE_OPEN | FILE_CREATE, ERROR_ACCESS_DENIED},
      {"D:\\sub\\inner.bin", FILE_TRUNCATE, ERROR_ACCESS_DENIED},
      {"D:\\sub\\inner.bin", FILE_OPEN | FILE_TRUNCATE, ERROR_ACCESS_DENIED},
      {"D:\\sub", FILE_OPEN, ERROR_ACCESS_DENIED},      // a directory
      {"D:\\fifo", FILE_OPEN, ERROR_NOT_READY},         // a pipe nobody reads
      {"M:\\x", FILE_OPEN, ERROR_NOT_READY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HFILE handle = 0xFFFF;
    EXPECT_EQ(OpenDevice(c.name, &handle, c.flags), c.rc);
    EXPECT_EQ(handle, 0xFFFF);
  }
  EXPECT_FALSE(std::filesystem::exists(Host("d/sub/nosuch.prn")));
  EXPECT_EQ(ReadHostFile(Host("d/sub/inner.bin")), std::string(40, 'x'));
}

TEST_F(OutputDeviceTest, SmallWritesReachAFileInOrderAppended) {
  WriteHostFile(Host("d/out.prn"), "before|");
  HFILE handle = 0;
  ASSERT_EQ(OpenDevice("D:\\out.prn", &handle), NO_ERROR);
  std::string expected = "before|";
  // Lines of 78 bytes, many buffers' worth, each line different.
  for (int i = 0; i < 3000; ++i) {
    std::string line(76, static_cast<char>('A' + i % 26));
    line += std::to_string(i % 10);
    line += '\n';
    USHORT written = 0;
    ASSERT_EQ(DosWrite(handle, line.data(), static_cast<USHORT>(line.size()), &written), NO_ERROR);
    EXPECT_EQ(written, line.size());
    expected += line;
  }
  // Reads and seeks are not for an output device.
  char byte = 0;
  USHORT got = 0;
  EXPECT_EQ(DosRead(handle, &byte, 1, &got), ERROR_ACCESS_DENIED);
  ULONG pos = 0;
  EXPECT_EQ(DosChgFilePtr(handle, 0, FILE_BEGIN, &pos), ERROR_SEEK_ON_DEVICE);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_EQ(ReadHostFile(Host("d/out.prn")), expected);
  EXPECT_EQ(DosClose(handle), ERROR_INVALID_HANDLE);
}

TEST_F(OutputDeviceTest, ACharacterDeviceTakesTheBytes) {
  HFILE handle = 0;
  ASSERT_EQ(OpenDevice("/dev/null", &handle), NO_ERROR);
  USHORT written = 0;
  EXPECT_EQ(DosWrite(handle, "abc", 3, &written), NO_ERROR);
  EXPECT_EQ(written, 3);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST_F(OutputDeviceTest, AFullDeviceFailsAndKeepsFailing) {
  HFILE handle = 0;
  ASSERT_EQ(OpenDevice("/dev/full", &handle), NO_ERROR);
  const std::string line(78, 'x');
  USHORT first = NO_ERROR;
  int failedAt = -1;
  for (int i = 0; i < 2000; ++i) {
    USHORT written = 0;
    const USHORT rc = DosWrite(handle, line.data(), 78, &written);
    if (rc != NO_ERROR && failedAt < 0) {
      failedAt = i;
      first = rc;
      EXPECT_EQ(written, 0);
    }
    if (failedAt >= 0) {
      EXPECT_EQ(rc, first) << "every write after the failure fails alike";
    }
  }
  ASSERT_GE(failedAt, 0) << "the buffer never reached the device";
  EXPECT_EQ(first, ERROR_DISK_FULL);
  EXPECT_EQ(DosClose(handle), ERROR_DISK_FULL);
  // A short write that fits the buffer fails only when the device is closed.
  ASSERT_EQ(OpenDevice("/dev/full", &handle), NO_ERROR);
  USHORT written = 0;
  EXPECT_EQ(DosWrite(handle, line.data(), 78, &written), NO_ERROR);
  EXPECT_EQ(DosClose(handle), ERROR_DISK_FULL);
}

TEST_F(OutputDeviceTest, ADestinationWithoutAServerFailsAtOnce) {
  for (const char* name : {"Office", "LPT1"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsDestinationName(name));
    const auto start = std::chrono::steady_clock::now();
    HFILE handle = 0xFFFF;
    EXPECT_EQ(OpenDevice(name, &handle), ERROR_NOT_READY);
    EXPECT_EQ(handle, 0xFFFF);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(std::filesystem::exists(Host("d/sub") / name));
  }
  for (const char* path : {"C:x", "./x", "\\x", "/dev/null", "a/b"}) EXPECT_FALSE(IsDestinationName(path)) << path;
}

TEST_F(OutputDeviceTest, ReadOnlyOpensAreUnchanged) {
  HFILE handle = 0;
  USHORT action = 0;
  ASSERT_EQ(DosOpen("inner.bin", &handle, &action, 0, FILE_NORMAL, FILE_OPEN,
                    OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0),
            NO_ERROR);
  USHORT written = 0;
  EXPECT_EQ(DosWrite(handle, "x", 1, &written), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  EXPECT_EQ(ReadHostFile(Host("d/sub/inner.bin")), std::string(40, 'x'));
}

}  // namespace
}  // namespace vexlor::kernel::testing
