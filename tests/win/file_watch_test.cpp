// WinWatchFile: a file written far more often than the display shows
// frames tells its window at most once a frame, never while a message
// still waits, and once more after its last write, so what the window
// reads when told is the file as it ended.  Where inotify cannot be had,
// the file is checked once a second while its window can be seen.
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/kernel/files/file_watch.h"
#include "platform/win/file_watching.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

class FileWatchTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    vexlor::kernel::FileWatch::RefuseNotificationsForTesting(Refused());
    std::ofstream(path_, std::ios::binary) << "";
    USHORT action = 0;
    ASSERT_EQ(DosOpen(path_.c_str(), &file_, &action, 0, 0, FILE_OPEN, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, 0),
              NO_ERROR);
    window_ = TopLevel(0, 0, 10, 10);
    // The size the window finds each time it is told.
    behaviour_[window_].extra = [this](HWND, USHORT msg, MPARAM, MPARAM) -> MRESULT {
      struct stat st {};
      if (msg == WM_FILECHANGED && ::stat(path_.c_str(), &st) == 0) seen_.push_back(st.st_size);
      return nullptr;
    };
    ASSERT_TRUE(WinWatchFile(window_, file_));
    Pump();
  }
  virtual bool Refused() const { return false; }
  void TearDown() override {
    vexlor::kernel::FileWatch::RefuseNotificationsForTesting(false);
    WinWatchFile(NULLHANDLE, file_);
    DosClose(file_);
    WinTest::TearDown();
  }
  void Append(int lines) {
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    for (int i = 0; i < lines; ++i) out << "0123456789abcdef" << std::flush;
    size_ += 16 * lines;
  }

  vexlor::testing::ScratchDir dir_{"file-watch"};
  const std::string path_ = (dir_ / "grows.bin").string();
  HFILE file_ = 0;
  HWND window_ = NULLHANDLE;
  std::vector<off_t> seen_;
  off_t size_ = 0;
};

TEST_F(FileWatchTest, ManyWritesBeforeTheWindowIsToldAreOneMessage) {
  EXPECT_EQ(WinQueryFileWatch(window_), FW_NOTIFIED);
  Append(500);
  Pump();
  EXPECT_EQ(seen_, std::vector<off_t>{size_});
}

TEST_F(FileWatchTest, WritesEveryMillisecondAreToldOnceAFrameAndAfterTheLast) {
  constexpr int kWrites = 320;  // one a millisecond: 20 frames
  for (int i = 0; i < kWrites; ++i) {
    Append(1);
    session_->Wait(1);
    Pump();
  }
  const size_t frames = kWrites / win::kFileChangeFrameMs;
  EXPECT_GE(seen_.size(), frames - 1);
  EXPECT_LE(seen_.size(), frames + 1);
  session_->Wait(win::kFileChangeFrameMs);
  Pump();
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back(), size_);  // the last message came after the last write
  const size_t told = seen_.size();
  session_->Wait(10 * win::kFileChangeFrameMs);
  Pump();
  EXPECT_EQ(seen_.size(), told);  // and nothing more while the file rests
}

// Two windows watch a file each: a change to one file tells its own window
// alone, each watch keeps its own frame, and ending one watch leaves the
// other; a window's new watch replaces its old one.  Four windows at most
// watch at once; NULLHANDLE ends every watch.
TEST_F(FileWatchTest, EachWindowIsToldOfItsOwnFile) {
  const std::string otherPath = (dir_ / "other.bin").string();
  std::ofstream(otherPath, std::ios::binary) << "";
  HFILE other = 0;
  USHORT action = 0;
  ASSERT_EQ(DosOpen(otherPath.c_str(), &other, &action, 0, 0, FILE_OPEN, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, 0),
            NO_ERROR);
  const HWND second = TopLevel(20, 0, 10, 10);
  int secondTold = 0;
  behaviour_[second].extra = [&](HWND, USHORT msg, MPARAM, MPARAM) -> MRESULT {
    if (msg == WM_FILECHANGED) ++secondTold;
    return nullptr;
  };
  ASSERT_TRUE(WinWatchFile(second, other));
  EXPECT_EQ(WinQueryFileWatch(second), FW_NOTIFIED);
  EXPECT_EQ(WinQueryFileWatch(window_), FW_NOTIFIED);
  Pump();
  std::ofstream(otherPath, std::ios::binary | std::ios::app) << "grown" << std::flush;
  Pump();
  EXPECT_EQ(secondTold, 1);
  EXPECT_TRUE(seen_.empty()) << "the first file did not change";
  // Both at once, the second told again at once (its own frame is over).
  session_->Wait(win::kFileChangeFrameMs);
  Append(1);
  std::ofstream(otherPath, std::ios::binary | std::ios::app) << "more" << std::flush;
  Pump();
  EXPECT_EQ(seen_, std::vector<off_t>{size_});
  EXPECT_EQ(secondTold, 2);
  // The first watch ended: the second goes on alone.
  ASSERT_FALSE(WinWatchFile(window_, 0xFFFF));  // no open file
  EXPECT_EQ(WinQueryFileWatch(window_), 0);
  session_->Wait(win::kFileChangeFrameMs);
  Append(1);
  std::ofstream(otherPath, std::ios::binary | std::ios::app) << "again" << std::flush;
  Pump();
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(secondTold, 3);
  // A new watch of the second window replaces its old one.
  ASSERT_TRUE(WinWatchFile(second, file_));
  session_->Wait(win::kFileChangeFrameMs);
  std::ofstream(otherPath, std::ios::binary | std::ios::app) << "unwatched" << std::flush;
  Pump();
  EXPECT_EQ(secondTold, 3);
  Append(1);
  Pump();
  EXPECT_EQ(secondTold, 4);
  // Three more windows fill the four watches; a fifth is refused.
  std::vector<HWND> more;
  for (int i = 0; i < 4; ++i) more.push_back(TopLevel(40 + 20 * i, 0, 10, 10));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(WinWatchFile(more[static_cast<size_t>(i)], other)) << i;
  EXPECT_FALSE(WinWatchFile(more[3], other));
  EXPECT_EQ(WinQueryFileWatch(more[3]), 0);
  EXPECT_TRUE(WinWatchFile(NULLHANDLE, 0xFFFF));
  for (const HWND w : {second, more[0], more[1], more[2]}) EXPECT_EQ(WinQueryFileWatch(w), 0);
  DosClose(other);
}

// The watch denied: the file is checked once a second while the window is
// shown and not minimised, and not at all (nothing wakes) otherwise; the
// first check after it can be seen again comes at once.
class CheckedFileWatchTest : public FileWatchTest {
 protected:
  bool Refused() const override { return true; }
  // Lets `ms` pass on the clock, the queue taken as it goes.
  void Pass(unsigned ms) {
    session_->Wait(ms);
    Pump();
  }
};

TEST_F(CheckedFileWatchTest, ChangesAreSeenWithinASecond) {
  EXPECT_EQ(WinQueryFileWatch(window_), FW_CHECKED);
  EXPECT_EQ(WinQueryFileWatch(NULLHANDLE), 0);
  Pass(win::kFileCheckMs);
  EXPECT_TRUE(seen_.empty()) << "nothing changed";
  Append(3);
  Pass(win::kFileCheckMs - 1);
  Append(2);
  Pass(1);
  EXPECT_EQ(seen_, std::vector<off_t>{size_});
  Pass(3 * win::kFileCheckMs);
  EXPECT_EQ(seen_.size(), 1u) << "told once of what it saw once";
}

TEST_F(CheckedFileWatchTest, NothingIsCheckedWhileTheWindowCannotBeSeen) {
  struct Case {
    const char* what;
    std::function<void()> hide;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"hidden", [this] { WinShowWindow(window_, FALSE); }, [this] { WinShowWindow(window_, TRUE); }},
      {"minimised", [this] { session_->MinimizeHost(window_); },
       [this] { WinSetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE | SWP_ZORDER | SWP_SHOW); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen_.clear();
    c.hide();
    Pump();
    EXPECT_EQ(win::TimeUntilFileChangeDue(), -1) << "nothing to wake for";
    Append(1);
    Pass(5 * win::kFileCheckMs);
    EXPECT_TRUE(seen_.empty());
    c.show();
    Pump();
    EXPECT_EQ(seen_, std::vector<off_t>{size_}) << "checked as soon as it can be seen";
  }
}

}  // namespace
}  // namespace wintest
