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
