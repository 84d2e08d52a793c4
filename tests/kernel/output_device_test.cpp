// Write-only opens: existing files and character devices, print-server
// destinations, the write buffer and its errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/devices/host_wait.h"
#include "platform/kernel/devices/output_device.h"
#include "platform/kernel/files/output_devices.h"
#include "pm/dos.h"
#include "tests/kernel/kernel_tree.h"
#include "tests/kernel/silent_server.h"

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
  // The server's own names are marked: whatever they hold, they are queues.
  for (const char* name : {"cups:lab:x", "cups:C:.bashrc", "cups:a\\b"}) {
    EXPECT_TRUE(IsDestinationName(name)) << name;
    EXPECT_EQ(DestinationOfDevice(name), std::string(name).substr(5));
  }
}

TEST_F(OutputDeviceTest, ANameOfNoDeviceFailsAsMissing) {
  for (const std::string name : {"", " ", "   ", "cups:", "cups: "}) {
    SCOPED_TRACE("[" + name + "]");
    HFILE handle = 0xFFFF;
    EXPECT_EQ(OpenDevice(name, &handle), ERROR_INVALID_NAME);
    EXPECT_EQ(handle, 0xFFFF);
  }
  EXPECT_FALSE(std::filesystem::exists(Host("d/sub/cups:")));
}

// A device that takes no more output (a pty nobody reads) is waited for in
// slices, each of which asks the wait hook; the hook stops the write.
TEST_F(OutputDeviceTest, ADeviceThatTakesNoOutputIsWaitedForUntilTheHookStopsIt) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string slave = ::ptsname(master);
  static int asked = 0;
  asked = 0;
  SetWaitHook([] { return ++asked == 5; });
  HFILE handle = 0;
  ASSERT_EQ(OpenDevice(slave, &handle), NO_ERROR);
  const std::string block(64 * 1024, 'x');
  USHORT rc = NO_ERROR;
  int writes = 0;
  for (; writes < 100 && rc == NO_ERROR; ++writes) {
    USHORT written = 0;
    rc = DosWrite(handle, block.data(), static_cast<USHORT>(60000), &written);
  }
  EXPECT_EQ(rc, ERROR_INTERRUPT);
  EXPECT_EQ(asked, 5);
  EXPECT_LT(writes, 100);
  EXPECT_EQ(DosClose(handle), ERROR_INTERRUPT);
  SetWaitHook(nullptr);
  ::close(master);
}

// A print server that takes the job's connection and never answers: the
// wait is cut into slices that ask the wait hook, and is given up after a
// bounded time (or at once when the hook stops it).
TEST_F(OutputDeviceTest, APrintServerThatNeverAnswersIsGivenUp) {
  const SilentServer silent;
  ASSERT_FALSE(silent.name().empty());
  setenv("CUPS_SERVER", silent.name().c_str(), 1);
  static int asked = 0;
  struct Case {
    const char* what;
    WaitHook hook;
    USHORT rc;
    int askedAtLeast;
  };
  const Case cases[] = {
      {"the user waits", [] { return ++asked < 0; }, ERROR_SEM_TIMEOUT, 20},
      {"the user stops", [] { return ++asked == 3; }, ERROR_INTERRUPT, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    asked = 0;
    SetWaitHook(c.hook);
    const auto start = std::chrono::steady_clock::now();
    HFILE handle = 0xFFFF;
    EXPECT_EQ(OpenDevice("cups:Q", &handle), c.rc);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_GE(asked, c.askedAtLeast);
    EXPECT_EQ(handle, 0xFFFF);
    SetWaitHook(nullptr);
  }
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

// What a device behind the buffer receives: every Send's bytes, whether
// they are the caller's own (not copied), and a failure from a given Send
// on.
struct Received {
  std::vector<std::string> sends;
  std::vector<bool> callersBytes;
  bool finished = false;
};

class RecordingDevice : public OutputDevice {
 public:
  RecordingDevice(Received& received, const std::string& caller, int failFromSend)
      : received_(received), caller_(caller), failFromSend_(failFromSend) {}
  USHORT Send(const BYTE* data, size_t count) override {
    if (failFromSend_ >= 0 && static_cast<int>(received_.sends.size()) >= failFromSend_) return ERROR_WRITE_FAULT;
    const auto* bytes = reinterpret_cast<const char*>(data);
    received_.sends.emplace_back(bytes, count);
    received_.callersBytes.push_back(bytes >= caller_.data() && bytes < caller_.data() + caller_.size());
    return NO_ERROR;
  }
  USHORT Finish() override {
    received_.finished = true;
    return NO_ERROR;
  }

 private:
  Received& received_;
  const std::string& caller_;
  int failFromSend_;
};

// Writes of all sizes reach the device as one stream in order; small ones
// are gathered, one of half a buffer or more goes as it is, after what the
// buffer held; after a failed Send nothing more is sent.
TEST(BufferedOutputTest, TheDeviceGetsTheBytesInOrderLargeWritesUncopied) {
  constexpr size_t kHalf = BufferedOutput::kSentAsItIs;
  static_assert(kHalf == BufferedOutput::kBufferSize / 2);
  struct Case {
    const char* what;
    std::vector<size_t> writes;
    std::vector<size_t> sends;       // the sizes the device receives
    std::vector<bool> callersBytes;  // each send straight from the caller
    int failFromSend = -1;
    size_t failedWrite = 0;  // the first write that reports the failure (1-based)
  };
  const std::vector<Case> cases = {
      {"small lines", {78, 78, 78}, {234}, {false}},
      {"one block", {39936}, {39936}, {true}},
      {"half a buffer", {kHalf}, {kHalf}, {true}},
      {"just under half", {kHalf - 1, kHalf - 1, 10}, {2 * kHalf - 2, 10}, {false, false}},
      {"more than a buffer", {70000}, {70000}, {true}},
      {"small, block, small", {100, 39936, 100}, {100, 39936, 100}, {false, true, false}},
      {"blocks one after another", {39936, 39936, 41984}, {39936, 39936, 41984}, {true, true, true}},
      {"the second send fails", {39936, 100, 39936, 39936}, {39936}, {true}, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    size_t total = 0;
    for (size_t w : c.writes) total += w;
    std::string stream(total, '\0');
    for (size_t i = 0; i < total; ++i) stream[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    Received received;
    {
      BufferedOutput out(std::make_unique<RecordingDevice>(received, stream, c.failFromSend));
      size_t at = 0;
      for (size_t i = 0; i < c.writes.size(); ++i) {
        const USHORT rc = out.Write(reinterpret_cast<const BYTE*>(stream.data() + at), c.writes[i]);
        EXPECT_EQ(rc, c.failedWrite != 0 && i + 1 >= c.failedWrite ? ERROR_WRITE_FAULT : NO_ERROR) << "write " << i;
        at += c.writes[i];
      }
      EXPECT_EQ(out.Close(), c.failedWrite != 0 ? ERROR_WRITE_FAULT : NO_ERROR);
    }
    std::vector<size_t> sizes;
    std::string sent;
    for (const std::string& s : received.sends) {
      sizes.push_back(s.size());
      sent += s;
    }
    EXPECT_EQ(sizes, c.sends);
    EXPECT_EQ(received.callersBytes, c.callersBytes);
    EXPECT_TRUE(sent == stream.substr(0, sent.size())) << "the bytes in order";
    if (c.failedWrite == 0) {
      EXPECT_EQ(sent.size(), total);
    }
    EXPECT_TRUE(received.finished);
  }
}

}  // namespace
}  // namespace vexlor::kernel::testing
