// Streams shown as files: standard input or a FIFO is read into a spool as
// it arrives and read by position like a regular file, growing while the
// writer writes, whole once it closes; a terminal is refused with its
// reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/kernel/drives/drive_state.h"
#include "platform/kernel/files/file_table.h"
#include "platform/kernel/files/file_watch.h"
#include "pm/dos.h"
#include "pm/host.h"

namespace {

namespace fs = std::filesystem;

// Standard input replaced by another descriptor for the time of a test.
class StandardInputFrom {
 public:
  // The initialiser runs before the body, so the old standard input is duplicated before dup2
  // replaces it. The descriptor passed in stays the caller's to close.
  explicit StandardInputFrom(int fd) : saved_(::dup(STDIN_FILENO)) { ::dup2(fd, STDIN_FILENO); }
  ~StandardInputFrom() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same saved descriptor a second time.
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  int saved_;
};

// Reads from position 0 in a single call and cuts the string to what came. It holds at most 1 <<
// 20 bytes, so a longer file comes back shortened.
std::string ReadAll(HFILE h) {
  std::string out(1 << 20, '\0');
  ULONG got = 0;
  EXPECT_EQ(DosReadAt(h, 0, out.data(), static_cast<ULONG>(out.size()), &got), NO_ERROR);
  out.resize(got);
  return out;
}

// A short write counts as a failure. The fatal assertion needs a function returning void, and it
// leaves only this helper, not the test that called it.
void Write(int fd, const std::string& bytes) { ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }

class StreamSpoolTest : public testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
    char pattern[] = "/tmp/vexlor-stream-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    // The spool goes where TMPDIR says, and leaves no name behind.
    setenv("TMPDIR", dir_.c_str(), 1);
    vexlor::kernel::ReinitialiseDriveState();
  }
  void TearDown() override {
    unsetenv("TMPDIR");
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
    // Done after the variables are unset, so that the next test does not inherit state set up
    // while they pointed into the removed directory.
    vexlor::kernel::ReinitialiseDriveState();
  }
  // Counts only the entries directly in the directory; the empty braces are the end iterator.
  size_t NamesInDir() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }
  fs::path dir_;
};

TEST_F(StreamSpoolTest, StandardInputFromAPipeIsWhatHasArrivedAndGrows) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  Write(ends[1], "hello");
  HFILE h = 0;
  {
    // Standard input is the pipe only while the handle is opened. Reading still works after it is
    // restored and ends[0] is closed, so the handle does not depend on either descriptor.
    StandardInputFrom in(ends[0]);
    ASSERT_EQ(DosOpenStandardInput(&h), NO_ERROR);
  }
  ::close(ends[0]);
  EXPECT_EQ(ReadAll(h), "hello");
  EXPECT_EQ(NamesInDir(), 0u) << "the spool has no name";
  auto watch = vexlor::kernel::FileWatch::Start(h);
  ASSERT_NE(watch, nullptr);
  // "hello" was already taken in before the watch was asked, so it does not count as a change.
  EXPECT_FALSE(watch->TakeChanges()) << "nothing new yet";
  Write(ends[1], " world");
  EXPECT_TRUE(watch->TakeChanges());
  EXPECT_EQ(ReadAll(h), "hello world");
  FILESTATUS status{};
  ASSERT_EQ(DosQFileInfo(h, FIL_STANDARD, &status, sizeof status), NO_ERROR);
  EXPECT_EQ(ULONG{status.cbFile}, 11u);
  // More than one take holds: all of it arrives, over several takes.
  const std::string big(vexlor::kernel::StreamSpool::kTakeAtMost + 12345, 'b');
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  size_t at = 0;
  while (at < big.size()) {
    // The pipe's writer and reader share this thread. A blocking write to a full pipe would wait
    // for ever; a non-blocking one returns -1, at stays put, and TakeChanges makes room for the
    // next round.
    const ssize_t n = ::write(ends[1], big.data() + at, big.size() - at);
    if (n > 0) at += static_cast<size_t>(n);
    watch->TakeChanges();
  }
  ::close(ends[1]);
  // Called for its effect until nothing is left. With the writer closed, false can no longer mean
  // that more may follow.
  while (watch->TakeChanges()) {
  }
  EXPECT_EQ(ReadAll(h).size(), std::min<size_t>(11 + big.size(), 1 << 20));
  FILESTATUSL large{};
  // ReadAll may have been cut at its limit, so the full length is checked through the file
  // information: 11 bytes from before plus all of big.
  ASSERT_EQ(DosQFileInfo(h, FIL_STANDARDL, &large, sizeof large), NO_ERROR);
  const ULONGLONG size = large.cbFile;  // the record is packed: no reference to its field
  EXPECT_EQ(size, static_cast<ULONGLONG>(11 + big.size()));
  EXPECT_FALSE(watch->TakeChanges()) << "the writer has gone: the file is whole";
  DosClose(h);
}

// Standard input's own descriptor of the pipe stays open while it is
// shown: once the stream has ended, its watch wakes nothing any more.
TEST_F(StreamSpoolTest, AnEndedStreamWakesNothingWhileAnotherDescriptorHoldsIt) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // Lives to the end of the test, unlike in the test above, so descriptor 0 keeps the pipe's
  // reading end open throughout.
  StandardInputFrom in(ends[0]);
  HFILE h = 0;
  ASSERT_EQ(DosOpenStandardInput(&h), NO_ERROR);
  auto watch = vexlor::kernel::FileWatch::Start(h);
  ASSERT_NE(watch, nullptr);
  Write(ends[1], "last");
  ::close(ends[1]);
  // The bytes and the writer's close are both pending here, and this one call deals with both: the
  // poll below is already quiet.
  EXPECT_TRUE(watch->TakeChanges());
  EXPECT_EQ(ReadAll(h), "last");
  pollfd p{watch->Descriptor(), POLLIN, 0};
  // poll reports a hang-up even when only POLLIN is asked for, so a pipe without a writer that was
  // still watched would wake the caller again and again. The timeout of 0 makes this a look, not a
  // wait.
  EXPECT_EQ(::poll(&p, 1, 0), 0) << "the watch is quiet after the end";
  EXPECT_FALSE(watch->TakeChanges());
  DosClose(h);
  ::close(ends[0]);
}

TEST_F(StreamSpoolTest, AFifoByNameWaitsForItsWriter) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  HFILE h = 0;
  USHORT action = 0;
  const std::string name = "C:" + fifo.string();
  // Returns although nobody writes yet; a plain blocking open of a FIFO for reading would wait
  // here for a writer.
  ASSERT_EQ(DosOpen(name.c_str(), &h, &action, 0, FILE_NORMAL, FILE_OPEN, OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0),
            NO_ERROR);
  auto watch = vexlor::kernel::FileWatch::Start(h);
  ASSERT_NE(watch, nullptr);
  // A non-blocking read of a FIFO without a writer returns 0, just as at the end of the stream, so
  // the two cases must be told apart.
  EXPECT_FALSE(watch->TakeChanges()) << "no writer yet is no end";
  // Opening for writing without blocking fails when no one has the FIFO open for reading, so
  // success also shows that the handle holds it.
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  Write(writer, "0123456789");
  EXPECT_TRUE(watch->TakeChanges());
  EXPECT_EQ(ReadAll(h), "0123456789");
  ULONG got = 0;
  char four[4];
  ASSERT_EQ(DosReadAt(h, 6, four, 4, &got), NO_ERROR) << "read by position, as a regular file";
  EXPECT_EQ(std::string(four, got), "6789");
  ::close(writer);
  // No bytes came with the close, yet the end itself is reported as a change, once.
  EXPECT_TRUE(watch->TakeChanges()) << "the writer's close ends it";
  EXPECT_FALSE(watch->TakeChanges());
  DosClose(h);
}

TEST_F(StreamSpoolTest, WhatIsNoStreamOpensAsItIsAndATerminalIsRefused) {
  const fs::path file = dir_ / "data.bin";
  {
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0600);
    Write(fd, "regular");
    ::close(fd);
  }
  const int fd = ::open(file.c_str(), O_RDONLY);
  HFILE h = 0;
  {
    StandardInputFrom in(fd);
    ASSERT_EQ(DosOpenStandardInput(&h), NO_ERROR);
  }
  ::close(fd);
  EXPECT_EQ(ReadAll(h), "regular");
  // The bytes alone would look the same through a spool, so the file table's entry is asked.
  EXPECT_FALSE(vexlor::kernel::FindFile(h)->spool) << "a regular file needs no spool";
  DosClose(h);

  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  // The tests run from left to right and stop at the first failure. Skipping here loses only the
  // terminal half; the regular file has been checked by now.
  if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) GTEST_SKIP() << "no pseudo-terminal";
  // The other side of the pair is what a program sees as its terminal. O_NOCTTY keeps it from
  // becoming the test process's controlling terminal.
  const int other = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  {
    StandardInputFrom in(other);
    EXPECT_EQ(DosOpenStandardInput(&h), ERROR_ACCESS_DENIED);
  }
  char reason[128];
  // The error code alone does not say why access was denied; the text for the user is fetched
  // separately, after the failed open.
  ASSERT_TRUE(DosQueryOpenFailure(reason, sizeof reason));
  EXPECT_STREQ(reason, "Standard input is a terminal: name a file, or pipe the bytes in");
  ::close(other);
  ::close(terminal);
}

}  // namespace
