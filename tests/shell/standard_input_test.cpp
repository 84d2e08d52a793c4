// `command | vexlor -`: the program shows standard input as it arrives,
// titled "(standard input)", growing as more comes, and its copies, Find
// and printout take what has arrived.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "engine/view_state.h"
#include "files/open_dump_file.h"
#include "program_fixture.h"
#include "resources/edit_ids.h"
#include "shell/edit_state.h"

namespace {

// Feeds the program through a pipe and checks that the dump grows with each write. The fixture
// puts the read end on standard input before Run and keeps the write end, so a step can send bytes
// while the program is running. The first test carries its byte count from step to step (5, 53,
// then 59), so its steps depend on their order. The second puts a pseudo-terminal in the pipe's
// place and expects a refusal.
class StandardInputTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_EQ(::pipe(ends_), 0);
    // Duplicated before dup2 replaces descriptor 0, or TearDown would have nothing to restore.
    saved_ = ::dup(STDIN_FILENO);
    ::dup2(ends_[0], STDIN_FILENO);
    ::close(ends_[0]);
  }
  void TearDown() override {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
    if (ends_[1] >= 0) ::close(ends_[1]);
    ProgramTest::TearDown();
  }
  void Send(const std::string& bytes) {
    ASSERT_EQ(::write(ends_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // With the only write end closed, the reader meets end of file once it has drained the pipe.
  void EndOfInput() {
    ::close(ends_[1]);
    // Keeps TearDown from closing the same descriptor number twice.
    ends_[1] = -1;
  }
  int ends_[2] = {-1, -1};
  int saved_ = -1;
};

TEST_F(StandardInputTest, APipeIsShownAsItArrives) {
  Send("hello");
  Run({"-"}, {
      [](driver::Probe& p) {
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  (standard input)");
        EXPECT_EQ(viewState.fileSize, 5u);
        EXPECT_EQ(viewState.lineCount, 1u);
        p.Key(VK_END, KC_SHIFT);  // select from the first byte to the last
      },
      [](driver::Probe& p) { p.Key(VK_INSERT, KC_CTRL); },
      [this](driver::Probe& p) {
        EXPECT_EQ(p.Display().ClipboardText(), "68 65 6C 6C 6F");
        Send(std::string(16 * 3, 'x'));
        Nudge(p);  // nothing pressed: the view follows the stream
      },
      [this](driver::Probe& p) {
        EXPECT_EQ(viewState.fileSize, 5u + 48u);
        // 53 bytes at 16 to a line fill three lines and leave 5 bytes on a fourth.
        EXPECT_EQ(viewState.lineCount, 4u);
        Send("needle");
        EndOfInput();
        p.Wait(100);  // past the display frame in which the last change showed
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.fileSize, 59u);
        p.Key(VK_HOME, KC_CTRL);
        p.Char('f', KC_CTRL);
      },
      [](driver::Probe& p) {
        p.Type("needle");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        // "needle" follows 5 + 48 bytes, so its first byte is at offset 53.
        EXPECT_EQ(CursorOffset(viewState), 53u) << "Find takes what has arrived";
        Nudge(p);
      },
  });
}

TEST_F(StandardInputTest, ATerminalIsRefusedWithItsReason) {
  // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling terminal.
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) GTEST_SKIP() << "no pseudo-terminal";
  const int other = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  ::dup2(other, STDIN_FILENO);
  std::vector<std::string> seen;
  Run({"-"}, {
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, UnableToOpen("(standard input)",
                                           "Standard input is a terminal: name a file, or pipe the bytes in")) !=
            NULLHANDLE)
          seen.push_back("Unable to open file");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, "Invalid file name parameter") != NULLHANDLE) seen.push_back("Invalid file name parameter");
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) { p.Key(VK_ESC); },
  });
  // Each step records its box only if it was up, so a missing or swapped box changes this list.
  EXPECT_EQ(seen, (std::vector<std::string>{"Unable to open file", "Invalid file name parameter"}));
  ::close(other);
  ::close(terminal);
}

}  // namespace
