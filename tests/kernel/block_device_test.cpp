// Block devices are shown whole: their size is the device's capacity, and
// they read and seek like regular files.  Character devices, pipes and
// sockets have no size.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/host_size.h"
#include "platform/kernel/host_fd.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "tests/kernel/kernel_tree.h"
#include "tests/kernel/loop_device.h"

namespace vexlor::kernel::testing {
namespace {

using vexlor::testing::LoopDevice;
using vexlor::testing::WriteAt;

constexpr USHORT kReadOnlyMode = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_FAIL_ON_ERROR;
constexpr uint64_t kEightMiB = uint64_t{8} << 20;

const std::string kFirstLine = "Boot sector: 0xA";  // 16 bytes
const std::string kMiddle = "inside the disk.";
const std::string kLastLine = "the device ends.";

USHORT Open(const std::string& name, HFILE* handle) {
  USHORT action = 0;
  return DosOpen(name.c_str(), handle, &action, 0, FILE_NORMAL, FILE_OPEN, kReadOnlyMode, 0);
}

std::string ReadAt(HFILE handle, uint64_t offset, USHORT count) {
  LONGLONG position = 0;
  EXPECT_EQ(DosChgFilePtrL(handle, static_cast<LONGLONG>(offset), FILE_BEGIN, &position), NO_ERROR);
  std::string bytes(count, '\0');
  USHORT actual = 0;
  EXPECT_EQ(DosRead(handle, bytes.data(), count, &actual), NO_ERROR);
  bytes.resize(actual);
  return bytes;
}

uint64_t SizeOf(HFILE handle) {
  FILESTATUSL status{};
  EXPECT_EQ(DosQFileInfo(handle, FIL_STANDARDL, &status, sizeof status), NO_ERROR);
  return status.cbFile;
}

// The host path as a name on drive C:, which is "/".
std::string OnDriveC(const std::string& host) {
  std::string name = "C:" + host;
  for (char& c : name) if (c == '/') c = '\\';
  return name;
}

class BlockDeviceTest : public KernelTree {
 protected:
  // An image of `size` bytes (sparse) with the known lines at its start, in
  // its middle and at its end, attached to a loop device.
  void AttachImage(uint64_t size, uint64_t middle) {
    image_ = Host("disk.img");
    WriteHostFile(image_, "");
    std::error_code error;
    std::filesystem::resize_file(image_, size, error);
    if (error) GTEST_SKIP() << "no sparse image of " << size << " bytes here: " << error.message();
    ASSERT_TRUE(WriteAt(image_, 0, kFirstLine));
    ASSERT_TRUE(WriteAt(image_, middle, kMiddle));
    ASSERT_TRUE(WriteAt(image_, size - 16, kLastLine));
    std::string why;
    loop_ = LoopDevice::Attach(image_, why);
    if (!loop_) GTEST_SKIP() << why;
  }

  std::filesystem::path image_;
  std::unique_ptr<LoopDevice> loop_;
};

TEST_F(BlockDeviceTest, LoopDeviceHasItsSizeAndItsBytes) {
  AttachImage(kEightMiB, 0x12340);
  HFILE handle = 0;
  ASSERT_EQ(Open(OnDriveC(loop_->path()), &handle), NO_ERROR);

  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  // The record is packed: its fields are copied before they are compared.
  const ULONG size = status.cbFile;
  const USHORT attributes = status.attrFile;
  EXPECT_EQ(size, kEightMiB);
  EXPECT_EQ(attributes & FILE_SYSTEM, FILE_SYSTEM);  // a device, as in directory listings
  EXPECT_EQ(SizeOf(handle), kEightMiB);

  EXPECT_EQ(ReadAt(handle, 0, 16), kFirstLine);
  EXPECT_EQ(ReadAt(handle, 0x12340, 16), kMiddle);
  EXPECT_EQ(ReadAt(handle, kEightMiB - 16, 16), kLastLine);
  EXPECT_EQ(ReadAt(handle, kEightMiB - 4, 16), "nds.");  // the short end
  EXPECT_EQ(ReadAt(handle, kEightMiB, 16), "");           // at the end
  EXPECT_EQ(ReadAt(handle, kEightMiB + 4096, 16), "");    // past it

  LONGLONG end = 0;
  ASSERT_EQ(DosChgFilePtrL(handle, -16, FILE_END, &end), NO_ERROR);
  EXPECT_EQ(end, static_cast<LONGLONG>(kEightMiB - 16));
  EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST_F(BlockDeviceTest, LoopDeviceBeyondFourGiB) {
  constexpr uint64_t kSize = (uint64_t{5} << 30) + 4096;
  constexpr uint64_t kBeyond = (uint64_t{4} << 30) + 0x230;
  AttachImage(kSize, kBeyond);
  HFILE handle = 0;
  ASSERT_EQ(Open(OnDriveC(loop_->path()), &handle), NO_ERROR);
  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  const ULONG size = status.cbFile;
  EXPECT_EQ(size, 0xFFFFFFFFu);  // does not fit the 32-bit record
  EXPECT_EQ(SizeOf(handle), kSize);
  EXPECT_EQ(ReadAt(handle, kBeyond, 16), kMiddle);
  EXPECT_EQ(ReadAt(handle, kSize - 16, 16), kLastLine);
  DosClose(handle);
}

TEST_F(BlockDeviceTest, DeviceThatChangesSizeIsSeenAsItIsNow) {
  AttachImage(kEightMiB, 0x12340);
  HFILE handle = 0;
  ASSERT_EQ(Open(OnDriveC(loop_->path()), &handle), NO_ERROR);
  EXPECT_EQ(ReadAt(handle, kEightMiB - 16, 16), kLastLine);  // the end is in the read-ahead block

  // Grown: the new size, and the bytes behind the old end.
  std::filesystem::resize_file(image_, 2 * kEightMiB);
  ASSERT_TRUE(WriteAt(image_, 2 * kEightMiB - 16, "grown to 16 MiB."));
  ASSERT_TRUE(loop_->Refresh());
  StartFileEpoch();  // the next message, for the window system
  EXPECT_EQ(SizeOf(handle), 2 * kEightMiB);
  EXPECT_EQ(ReadAt(handle, 2 * kEightMiB - 16, 16), "grown to 16 MiB.");

  // Shrunk to half: the lines past the new end read as nothing, even from
  // the position the block was read at.
  EXPECT_EQ(ReadAt(handle, kEightMiB / 2 - 16, 16), std::string(16, '\0'));
  std::filesystem::resize_file(image_, kEightMiB / 4);
  ASSERT_TRUE(loop_->Refresh());
  StartFileEpoch();
  EXPECT_EQ(SizeOf(handle), kEightMiB / 4);
  EXPECT_EQ(ReadAt(handle, kEightMiB / 2 - 16, 16), "");
  EXPECT_EQ(ReadAt(handle, 0, 16), kFirstLine);

  // Bytes written to the device while its block is held (its node's times
  // stay as they were) are seen from the next epoch on.
  {
    HostFd writer(::open(loop_->path().c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(writer.valid());
    ASSERT_EQ(::pwrite(writer.get(), "REWRITTEN", 9, 0), 9);
    ASSERT_EQ(::fsync(writer.get()), 0);
  }
  StartFileEpoch();
  EXPECT_EQ(ReadAt(handle, 0, 9), "REWRITTEN");
  DosClose(handle);
}

TEST_F(BlockDeviceTest, DeviceTheUserMayNotReadIsRefused) {
  AttachImage(kEightMiB, 0x12340);
  struct stat st {};
  ASSERT_EQ(::stat(loop_->path().c_str(), &st), 0);
  if ((st.st_mode & S_IROTH) != 0) GTEST_SKIP() << loop_->path() << " is readable by everyone here";
  // Root reads everything; an unprivileged user may not read a root device.
  ASSERT_EQ(::seteuid(65534), 0);
  HFILE handle = 0xFFFF;
  const USHORT rc = Open(OnDriveC(loop_->path()), &handle);
  ASSERT_EQ(::seteuid(0), 0);
  EXPECT_EQ(rc, ERROR_ACCESS_DENIED);
  EXPECT_EQ(handle, 0xFFFF);
}

// The size query itself, on every kind of file the host has.
TEST_F(BlockDeviceTest, SizeQueryByKindOfFile) {
  struct Case {
    const char* what;
    HostFd fd;
    uint64_t size;
  };
  std::vector<Case> cases;
  cases.push_back({"regular file", HostFd(::open(Host("d/sub/inner.bin").c_str(), O_RDONLY)), 40});
  cases.push_back({"character device", HostFd(::open("/dev/null", O_RDONLY)), 0});
  cases.push_back({"FIFO", HostFd(::open(Host("d/fifo").c_str(), O_RDONLY | O_NONBLOCK)), 0});
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  HostFd other(pair[1]);
  ASSERT_EQ(::write(other.get(), "bytes waiting", 13), 13);
  cases.push_back({"socket", HostFd(pair[0]), 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.fd.valid());
    uint64_t size = 12345;
    EXPECT_EQ(QueryOpenFileSize(c.fd.get(), size), 0);
    EXPECT_EQ(size, c.size);
  }
}

TEST_F(BlockDeviceTest, SizeQueryOnABlockDevice) {
  AttachImage(kEightMiB, 0x12340);
  HostFd device(::open(loop_->path().c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(device.valid());
  uint64_t size = 0;
  EXPECT_EQ(QueryOpenFileSize(device.get(), size), 0);
  EXPECT_EQ(size, kEightMiB);
}

// Through the file services: a character device and a FIFO open, report
// size 0 and cannot be positioned.
// A character device is a stream of size 0 (a FIFO is read through a
// spool: stream_spool_test.cpp).
TEST_F(BlockDeviceTest, StreamsKeepSizeZero) {
  for (const std::string& name : {std::string("C:\\dev\\null")}) {
    SCOPED_TRACE(name);
    HFILE handle = 0;
    ASSERT_EQ(Open(name, &handle), NO_ERROR);
    FILESTATUS status{};
    ASSERT_EQ(DosQFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
    const ULONG size = status.cbFile;
    const USHORT attributes = status.attrFile;
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(SizeOf(handle), 0u);
    EXPECT_EQ(attributes & FILE_SYSTEM, FILE_SYSTEM);
    ULONG position = 0;
    EXPECT_EQ(DosChgFilePtr(handle, 0, FILE_END, &position), ERROR_SEEK_ON_DEVICE);
    DosClose(handle);
  }
}

}  // namespace
}  // namespace vexlor::kernel::testing
