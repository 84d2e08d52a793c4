// Files dropped on an SDL window of the X11 back end by an XDND source
// (tests/x11_drop) come as DropFile events: the local files of the
// text/uri-list and nothing else, whatever odd list the source sends, and
// the source is told whether the drop was taken.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "tests/display/x_server.h"
#include "tests/fixtures/named_cases.h"

namespace display {
namespace {

struct DropCase {
  std::string name;
  std::string list;                 // the text/uri-list, as the source sends it
  std::vector<std::string> files;   // the DropFile events
  bool taken;                       // what the source is told
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class X11Drops : public ::testing::TestWithParam<DropCase> {};

TEST_P(X11Drops, GiveTheLocalFilesOfTheList) {
  if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
  const DropCase& c = GetParam();
  std::string error;
  std::unique_ptr<Display> display = OpenSdlDisplay(error);
  ASSERT_TRUE(display) << error;
  WindowSpec spec;
  spec.title = "Vexlor drop target";
  spec.width = 200;
  spec.height = 100;
  spec.visible = true;
  spec.placeAnywhere = true;
  auto window = display->CreateWindow(spec);
  ASSERT_TRUE(window);
  std::string id;
  for (int i = 0; i < 100 && id.empty(); ++i) {
    Event e;
    while (display->WaitEvent(e, 20)) {
    }
    id = RunCommand("xdotool search --name '^Vexlor drop target$' 2>/dev/null | head -n1");
  }
  ASSERT_FALSE(id.empty()) << "xdotool did not find the window";

  const pid_t source = fork();
  ASSERT_GE(source, 0);
  if (source == 0) {
    const std::string tool = std::string(VEXLOR_BINARY_DIR) + "/tests/x11_drop";
    execl(tool.c_str(), tool.c_str(), "--list", id.c_str(), c.list.c_str(), "4000", static_cast<char*>(nullptr));
    _exit(2);
  }
  std::vector<std::string> dropped;
  int status = -1;
  for (int i = 0; i < 300; ++i) {
    Event e;
    while (display->WaitEvent(e, 20))
      if (e.type == Event::Type::DropFile) {
        EXPECT_EQ(e.window, window->Id());
        dropped.push_back(e.text);
      }
    if (waitpid(source, &status, WNOHANG) == source) break;
  }
  Event e;
  while (display->WaitEvent(e, 50))
    if (e.type == Event::Type::DropFile) dropped.push_back(e.text);
  ASSERT_TRUE(WIFEXITED(status)) << "the source did not end";
  EXPECT_EQ(WEXITSTATUS(status), c.taken ? 0 : 1);
  EXPECT_EQ(dropped, c.files);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, X11Drops,
    ::testing::Values(
        DropCase{"AFile", "file:///tmp/dropped%20file.bin\r\n", {"/tmp/dropped file.bin"}, true},
        DropCase{"TwoFilesAfterAComment", "# two\r\nfile:///tmp/a\r\nfile://localhost/tmp/b\r\n",
                 {"/tmp/a", "/tmp/b"}, true},
        DropCase{"ARelativeName", "file:small.bin", {}, false},
        DropCase{"OnlyAComment", "#", {}, false},
        DropCase{"AnEscapedNul", "file:///tmp/a%00.evil\r\n", {}, false},
        DropCase{"AnotherHost", "file://elsewhere/tmp/a\r\n", {}, false}),
    vexlor::testing::NameOfCase());

}  // namespace
}  // namespace display
