// The live view: a file that grows, shrinks, is rewritten in place or
// deleted while it is shown appears as it is now with no key pressed and
// no repaint asked for; the watch follows the file shown.
#include <unistd.h>

#include <fstream>

#include "files/open_dump_file.h"
#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/file_watch.h"
#include "pm/host.h"
#include "program_fixture.h"
#include "shell/status_line.h"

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

// A file that grows under a view that stays where it is repaints only the
// lines that changed or came into view, none of those past the view's end;
// the scroll bar and the status line follow in the same pass.
TEST_F(ProgramTest, GrowthRepaintsOnlyTheLinesThatChangedOrCameIntoView) {
  struct Case {
    const char* what;
    size_t size;    // before
    size_t added;
    int firstRow;   // the window rows repainted, -1 for none
    int lastRow;
  };
  const Case cases[] = {
      {"a part line fills and one comes into view", 16 * 5 + 3, 16 + 5, 5, 6},
      {"whole lines come into view", 16 * 8, 16 * 3, 8, 10},
      {"lines past the view's end", 16 * 1000, 16 * 2, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = MakeFile("grow.bin", CountingBytes(c.size));
    Run({file}, {
        [&](driver::Probe& p) {
          WinWatchFile(NULLHANDLE, kNoFile);  // the message below is the only one
          const BarState before = Bar(p, shell.hwndVertScroll);
          std::ofstream(file, std::ios::binary | std::ios::app) << std::string(c.added, 'g');
          vexlor::kernel::StartFileEpoch();  // as taking the message from the queue would
          WinSendMsg(shell.hwndClient, WM_FILECHANGED, nullptr, nullptr);
          RECTL r{};
          const bool any = WinQueryUpdateRect(shell.hwndClient, &r) != FALSE;
          EXPECT_EQ(any, c.firstRow >= 0);
          if (any && c.firstRow >= 0) {
            EXPECT_EQ(r.yTop, CellRect(0, c.firstRow).yTop);
            EXPECT_EQ(r.yBottom, CellRect(0, c.lastRow).yBottom);
            EXPECT_EQ(r.xLeft, 0);
            EXPECT_EQ(r.xRight, viewState.clientWidth);
          }
          const std::string size = "of " + std::to_string(c.size + c.added) + " bytes";
          EXPECT_NE(StatusLineText().find(size), std::string::npos) << StatusLineText();
          if (c.firstRow < 0) {
            EXPECT_GT(Bar(p, shell.hwndVertScroll).last, before.last);
          }
          Nudge(p);
        },
        [&](driver::Probe& p) {
          std::string where;
          EXPECT_EQ(DiffersFromFullRepaint(p, &where), 0) << where;
        },
    });
  }
}

// Written once a millisecond while shown, the file's size in the view and
// the status line is exact a frame after the last write.
TEST_F(ProgramTest, AFileWrittenFastShowsItsExactSizeWhenTheWriterStops) {
  const std::string file = MakeFile("fast.bin", "");
  constexpr int kWrites = 200;
  std::vector<driver::Step> steps;
  for (int i = 0; i < kWrites; ++i) {
    steps.push_back([&file, i](driver::Probe& p) {
      std::ofstream(file, std::ios::binary | std::ios::app) << std::string(static_cast<size_t>(i % 23 + 1), 'w');
      p.Wait(1);
    });
  }
  steps.push_back([](driver::Probe& p) { p.Wait(20); });
  steps.push_back([&file](driver::Probe&) {
    const uint64_t size = std::filesystem::file_size(file);
    EXPECT_EQ(viewState.fileSize, size);
    EXPECT_EQ(viewState.lineCount, (size + 15) / 16);
    EXPECT_NE(StatusLineText().find("of " + std::to_string(size) + " bytes"), std::string::npos) << StatusLineText();
  });
  Run({file}, std::move(steps));
}

// Where inotify cannot be had, the shown file is checked once a second
// and the status line says so; where it can, changes show at once and the
// line says nothing of it.
TEST_F(ProgramTest, WithoutInotifyTheFileIsCheckedEverySecondAndTheStatusLineSaysSo) {
  constexpr char kSaid[] = "(changes checked every second)";
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "inotify refused" : "inotify");
    vexlor::kernel::FileWatch::RefuseNotificationsForTesting(refused);
    const std::string file = MakeFile("checked.bin", std::string(16 * 20, 'a'));
    Run({file}, {
        [&](driver::Probe& p) {
          EXPECT_EQ(StatusLineText().find(kSaid) != std::string::npos, refused) << StatusLineText();
          std::ofstream(file, std::ios::binary | std::ios::app) << std::string(16 * 4, 'g');
          p.Wait(refused ? 999 : 1);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(viewState.lineCount, refused ? 20u : 24u) << "not before the second is over";
          p.Wait(1);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(viewState.lineCount, 24u);
          EXPECT_NE(StatusLineText().find("of 384 bytes"), std::string::npos) << StatusLineText();
          EXPECT_EQ(StatusLineText().find(kSaid) != std::string::npos, refused) << StatusLineText();
          Nudge(p);
        },
    });
    vexlor::kernel::FileWatch::RefuseNotificationsForTesting(false);
  }
}

}  // namespace
