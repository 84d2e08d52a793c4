// The SDL backend's own CLIPBOARD and PRIMARY on a real X server, read and
// offered by xclip as another program would: a text larger than one
// request of the server reaches it whole (INCR), STRING is offered beside
// UTF8_STRING, PRIMARY's text is rendered only when asked for, no copy is
// left on the root window, and a paste from an owner that answers in INCR
// pieces takes what it can hold.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "tests/display/x11_requests.h"
#include "tests/display/x_server.h"
#include "tests/fixtures/scratch_dir.h"

namespace display {
namespace {

// A child running a shell command, ended with the object.
class Child {
 public:
  explicit Child(const std::string& command) {
    pid_ = fork();
    if (pid_ == 0) {
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool Done() {
    if (!done_ && waitpid(pid_, nullptr, WNOHANG) == pid_) done_ = true;
    return done_;
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A text of `size` bytes that no shift or repeat of a piece would match.
std::string Pattern(size_t size) {
  std::string text(size, ' ');
  uint32_t x = 12345;
  for (char& c : text) {
    x = x * 1103515245 + 12345;
    c = static_cast<char>('A' + (x >> 16) % 26);
  }
  return text;
}

class X11Selections : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
    if (!vexlor::testing::OnPath("xclip")) GTEST_SKIP() << "xclip is not installed";
    std::string error;
    display_ = OpenSdlDisplay(error);
    ASSERT_TRUE(display_) << error;
    WindowSpec spec;
    spec.title = "Vexlor selections";
    spec.width = 200;
    spec.height = 100;
    spec.placeAnywhere = true;
    window_ = display_->CreateWindow(spec);  // the selections live from the first window on
    ASSERT_TRUE(window_);
  }
  void TearDown() override {
    window_.reset();
    display_.reset();
  }
  // What `xclip -o ARGS` prints while the display answers its requests.
  std::string XclipOut(const std::string& args) {
    const std::string out = (scratch_.path() / "out").string();
    Child xclip("xclip -o " + args + " > " + out + " 2>/dev/null");
    for (int i = 0; i < 400 && !xclip.Done(); ++i) {
      Event e;
      while (display_->WaitEvent(e, 25)) {
      }
    }
    EXPECT_TRUE(xclip.Done()) << "xclip -o " << args << " got no answer";
    return ReadFile(out);
  }

  vexlor::testing::ScratchDir scratch_{"vexlor-selections"};
  std::unique_ptr<Display> display_;
  std::unique_ptr<HostWindow> window_;
};

TEST_F(X11Selections, ACopyOfSixteenMiBAndMoreReachesAnotherProgramWhole) {
  // 48 MiB: what Copy as Hex gives for 16 MiB, far over one request.
  const std::string text = Pattern((size_t{48} << 20) - 1);
  display_->SetClipboardText(text);
  const std::string got = XclipOut("-selection clipboard");
  ASSERT_EQ(got.size(), text.size());
  EXPECT_TRUE(got == text) << "the text came back changed";
}

TEST_F(X11Selections, TheClipboardOffersTextAsUtf8AndAsString) {
  display_->SetClipboardText("caf\xC3\xA9 \xE2\x82\xAC");  // "café €"
  const std::string targets = XclipOut("-selection clipboard -t TARGETS");
  for (const char* target : {"TARGETS", "UTF8_STRING", "STRING", "TEXT", "text/plain;charset=utf-8"})
    EXPECT_NE(targets.find(target), std::string::npos) << target << " is not among\n" << targets;
  EXPECT_EQ(XclipOut("-selection clipboard -t UTF8_STRING"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(XclipOut("-selection clipboard -t STRING"), "caf\xE9 ?");  // Latin-1
}

TEST_F(X11Selections, NoCopyIsLeftOnTheRootWindow) {
  display_->SetClipboardText("a secret");
  EXPECT_EQ(XclipOut("-selection clipboard"), "a secret");
  const std::string root = RunCommand("xprop -root SDL_CUTBUFFER CUT_BUFFER0 2>&1");
  EXPECT_EQ(root.find("secret"), std::string::npos) << root;
}

TEST_F(X11Selections, PrimaryIsRenderedOnlyWhenAnotherProgramAsksForIt) {
  int rendered = 0;
  display_->SetPrimarySelection([&] {
    ++rendered;
    return std::string("DE AD BE EF");
  });
  EXPECT_EQ(rendered, 0);
  EXPECT_EQ(XclipOut("-selection primary"), "DE AD BE EF");
  EXPECT_EQ(rendered, 1);
  // Given up: another program gets nothing of ours.
  display_->SetPrimarySelection(nullptr);
  EXPECT_EQ(XclipOut("-selection primary"), "");
}

// A request may name any window for its answer.  An INCR answer asks for
// the requestor's property changes on the program's own connection, which
// for the root or one of the program's own windows would change the events
// SDL takes from it: such a request is refused, and the window's keys
// still come.
TEST_F(X11Selections, AnAnswerInPiecesGoesToNoWindowWhoseEventsTheProgramTakes) {
  display_->SetClipboardText(Pattern(size_t{1} << 20));
  window_->Show(true);
  window_->Flush();
  std::string id;
  for (int i = 0; i < 100 && id.empty(); ++i) {
    Event e;
    while (display_->WaitEvent(e, 20)) {
    }
    id = RunCommand("xdotool search --name '^Vexlor selections$' 2>/dev/null | head -n1");
  }
  ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
  for (const unsigned long requestor : {TheRootWindow(), std::stoul(id)}) {
    ASSERT_TRUE(AskForTheClipboardInto(requestor, "VEXLOR_TEST_ANSWER"));
    for (int i = 0; i < 10; ++i) {
      Event e;
      while (display_->WaitEvent(e, 20)) {
      }
    }
    EXPECT_EQ(PropertyType(requestor, "VEXLOR_TEST_ANSWER"), "") << "an answer went to window " << requestor;
  }
  RunCommand("xdotool windowfocus --sync " + id + " 2>/dev/null; xdotool key --window " + id + " a");
  bool typed = false;
  for (int i = 0; i < 100 && !typed; ++i) {
    Event e;
    while (display_->WaitEvent(e, 20)) typed |= e.type == Event::Type::Key && !e.keyUp;
  }
  EXPECT_TRUE(typed) << "the window's keys no longer come";
}

TEST_F(X11Selections, APasteFromAnOwnerAnsweringInPiecesTakesWhatItCanHold) {
  const std::string big = Pattern(size_t{4} << 20);
  const std::string file = (scratch_.path() / "big").string();
  std::ofstream(file, std::ios::binary) << big;
  // xclip answers with INCR what is larger than a request of the server.
  Child owner("xclip -quiet -i -selection clipboard < " + file + " 2>/dev/null");
  std::string first;
  for (int i = 0; i < 100 && first.empty(); ++i) {
    usleep(20000);
    first = display_->ClipboardText(40);
  }
  EXPECT_EQ(first, big.substr(0, 40));
  EXPECT_TRUE(display_->ClipboardText() == big) << "a whole read of the INCR answer differs";
}

}  // namespace
}  // namespace display
