// WinWatchFile: a file written far more often than the display shows
// frames tells its window at most once a frame, never while a message
// still waits, and once more after its last write, so what the window
// reads when told is the file as it ended.
#include <sys/stat.h>

#include <fstream>
#include <string>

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
  void TearDown() override {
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

}  // namespace
}  // namespace wintest
