// A file dropped on the main window opens as Open File opens it: title,
// cursor and view; names holding "\" or ":" are the host's names; a file
// that cannot be opened is named in its box and the file shown stays; a
// frame under a modal dialog takes no drop.
#include "program_fixture.h"
#include "resources/iddef.h"

namespace {

void Drop(driver::Probe& p, const std::string& path) {
  p.Display().UserDropFile(p.Host(shell.hwndFrame)->Id(), path);
}

TEST_F(ProgramTest, ADroppedFileOpensAsOpenFileOpensIt) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 300));
  const struct {
    std::string name;
    uint64_t lines;
  } cases[] = {{"dropped.bin", 7}, {"back\\slash.bin", 3}, {"x:colon.bin", 2}, {"with blank .bin", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dropped = MakeFile(c.name, CountingBytes(16 * c.lines));
    Run({first}, {
        [](driver::Probe& p) {
          p.Key(VK_END);
          p.Key(VK_LEFT);
        },
        [&](driver::Probe& p) {
          ASSERT_GT(viewState.topLine, 0);
          Drop(p, dropped);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(dropped));
          EXPECT_EQ(viewState.lineCount, c.lines);
          EXPECT_EQ(viewState.topLine, 0);
          EXPECT_EQ(viewState.cursorLine, 0);
          EXPECT_EQ(viewState.cursorColumn, 0);
          std::string where;
          EXPECT_EQ(DiffersFromFullRepaint(p, &where), 0) << where;
        },
    });
  }
}

// A host that names no window for a drop (SDL's Wayland driver gives id 0)
// or one no longer known: the drop goes to the active frame.
TEST_F(ProgramTest, ADropForNoKnownWindowOpensInTheActiveFrame) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 30));
  const std::string dropped = MakeFile("dropped.bin", CountingBytes(16 * 4));
  for (const uint32_t hostId : {0u, 0x7fff0000u}) {
    SCOPED_TRACE(hostId);
    Run({first}, {
        [&](driver::Probe& p) { p.Display().UserDropFile(hostId, dropped); },
        [&](driver::Probe& p) {
          EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(dropped));
          EXPECT_EQ(viewState.lineCount, 4u);
        },
    });
  }
}

TEST_F(ProgramTest, ADroppedFileThatCannotBeOpenedKeepsTheFileShown) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 30));
  const std::string missing = Path("missing.bin");
  Run({first}, {
      [&](driver::Probe& p) { Drop(p, missing); },
      [&](driver::Probe& p) {
        ASSERT_NE(MessageBoxWith(p, UnableToOpen(missing, "No such file or directory")), NULLHANDLE);
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(first));
        EXPECT_EQ(viewState.lineCount, 30u);
      },
  });
}

TEST_F(ProgramTest, NoDropWhileADialogIsUp) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 30));
  const std::string other = MakeFile("other.bin", CountingBytes(16 * 2));
  Run({first}, {
      [](driver::Probe& p) { p.Char('o', KC_CTRL); },
      [&](driver::Probe& p) {
        ASSERT_NE(Dialog(p, "Open File"), NULLHANDLE);
        Drop(p, other);
        p.Key(VK_ESC);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.TopLevelWindows().size(), 1u);
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(first));
        EXPECT_EQ(viewState.lineCount, 30u);
      },
  });
}

}  // namespace
