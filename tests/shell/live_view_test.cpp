// The live view: a file that grows, shrinks, is rewritten in place or
// deleted while it is shown appears as it is now with no key pressed and
// no repaint asked for; the watch follows the file shown.
#include <unistd.h>

#include <fstream>

#include "files/open_dump_file.h"
#include "pm/host.h"
#include "program_fixture.h"

namespace {

struct LiveCase {
  const char* what;
  std::function<void(const std::string& file)> change;
  uint64_t lines;       // the line count afterwards
  bool pictureChanges;  // the dump's picture differs from before
};

TEST_F(ProgramTest, ChangesOfTheShownFileShowWithNoKeyPressed) {
  const auto rewrite = [](const std::string& bytes) {
    return [bytes](const std::string& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; };
  };
  const LiveCase cases[] = {
      {"grows", [](const std::string& file) { std::ofstream(file, std::ios::binary | std::ios::app) << std::string(16 * 4, 'g'); },
       24, true},
      {"shrinks", rewrite(std::string(16 * 3, 'a')), 3, true},
      {"is rewritten in place, same size", rewrite(std::string(16 * 20, 'b')), 20, true},
      {"is emptied", rewrite(""), 0, true},
      {"is deleted (still shown, as the open file it is)", [](const std::string& file) { ::unlink(file.c_str()); }, 20,
       false},
  };
  for (const LiveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = MakeFile("live.bin", std::string(16 * 20, 'a'));
    display::Surface before;
    Run({file}, {
        [&](driver::Probe& p) {
          ASSERT_EQ(viewState.lineCount, 20u);
          before = p.Pixels(shell.hwndClient);
          c.change(file);
          Nudge(p);  // the pointer onto the frame's corner: no key, no repaint asked for
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(viewState.lineCount, c.lines);
          EXPECT_EQ(DifferingPixels(p.Pixels(shell.hwndClient), before) != 0, c.pictureChanges);
          std::string where;
          EXPECT_EQ(DiffersFromFullRepaint(p, &where), 0) << where;
        },
    });
  }
}

// The watch is on the file shown: after another file is opened, changes of
// the first one change nothing, and those of the second show.
TEST_F(ProgramTest, TheWatchFollowsTheFileShown) {
  const std::string first = MakeFile("first.bin", std::string(16 * 5, 'a'));
  const std::string second = MakeFile("second.bin", std::string(16 * 7, 'b'));
  Run({first}, {
      [&](driver::Probe& p) {
        std::string name = second;
        ASSERT_TRUE(OpenDumpFile(HWND_DESKTOP, name.data()));
        std::ofstream(first, std::ios::binary | std::ios::app) << std::string(16 * 10, 'x');
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.lineCount, 7u);
        std::ofstream(second, std::ios::binary | std::ios::app) << std::string(16 * 2, 'y');
        Nudge(p);
      },
      [&](driver::Probe&) { EXPECT_EQ(viewState.lineCount, 9u); },
  });
}

}  // namespace
