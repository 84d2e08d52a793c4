// OpenDumpFile on the running program: a second file replaces the first, a
// failed open leaves the first shown under its title.
#include <optional>

#include "files/open_dump_file.h"
#include "platform/kernel/profile/profile_store.h"
#include "pm/dos.h"
#include "program_fixture.h"

namespace {

TEST_F(ProgramTest, SecondFileReplacesTheFirstAndResetsTheView) {
  const std::string first = MakeFile("first.bin", CountingBytes(16 * 300));
  const std::string second = MakeFile("second.bin", CountingBytes(17));
  Run({first}, {
      [](driver::Probe& p) { p.Key(VK_END); },
      [&](driver::Probe& p) {
        ASSERT_GT(viewState.topLine, 0);
        const HFILE old = viewState.fileHandle;
        std::string name = second;
        EXPECT_TRUE(OpenDumpFile(HWND_DESKTOP, name.data()));
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(second));
        EXPECT_EQ(viewState.lineCount, 2u);
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.vertPos, 0);
        EXPECT_EQ(viewState.viewRect.yTop, 0);
        EXPECT_EQ(viewState.viewRect.xLeft, 0);
        // The first file is closed (its handle may be the new file's).
        if (viewState.fileHandle != old) {
          USHORT count = 0;
          BYTE buffer[16];
          EXPECT_NE(DosRead(old, buffer, 16, &count), NO_ERROR);
        }
        // The file's directory became the current one.
        BYTE dir[512] = {};
        USHORT size = sizeof(dir);
        ASSERT_EQ(DosQCurDir(0, dir, &size), NO_ERROR);
        EXPECT_EQ("C:\\" + std::string(reinterpret_cast<char*>(dir)) + "\\second.bin", DriveForm(second));
      },
  });
}

TEST_F(ProgramTest, FailedOpenAfterAGoodOneKeepsTheFileAndTheTitle) {
  const std::string first = MakeFile("first.bin", CountingBytes(64));
  Run({first}, {[&](driver::Probe& p) {
    const HFILE shown = viewState.fileHandle;
    ASSERT_NE(shown, kNoFile);
    std::string name = Path("missing.bin");
    // The box "Unable to open file" comes up inside this step; with no
    // input to answer it the driver ends the run, which closes the box.
    EXPECT_FALSE(OpenDumpFile(HWND_DESKTOP, name.data()));
    EXPECT_EQ(viewState.fileHandle, shown);
    EXPECT_EQ(viewState.lineCount, 4u);
    BYTE buffer[16];
    USHORT count = 0;
    EXPECT_EQ(DosRead(shown, buffer, sizeof(buffer), &count), NO_ERROR);  // still open
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(first));
  }});
}

// The program started in a directory of its own (the host's working
// directory), restored afterwards.
class StartedInDirectory : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directories(dir_ / "work");
    in_.emplace(dir_ / "work");
  }
  void TearDown() override {
    in_.reset();
    ProgramTest::TearDown();
  }
  void MapDrive(const std::string& letter, const std::string& root) {
    ASSERT_TRUE(vexlor::kernel::ProfileStore::User().Write("PM_Drives", letter, root));
    vexlor::kernel::ReinitialiseDriveState();
  }
  std::optional<InDirectory> in_;
};

// A name that begins with "/" is a host path, shown on the drive whose root
// is its longest prefix, wherever the program started.
TEST_F(StartedInDirectory, HostPathOnTheCommandLineIsShownOnTheDriveThatHoldsIt) {
  MapDrive("D", Path("work"));
  const std::string outside = MakeFile("outside.bin", CountingBytes(40));
  const std::string inside = MakeFile("work/inside.bin", CountingBytes(20));
  Run({outside}, {[&](driver::Probe& p) {
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(outside));
    EXPECT_EQ(viewState.lineCount, 3u);
    Nudge(p);
  }});
  Run({inside}, {[&](driver::Probe& p) {
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  D:\\inside.bin");
    EXPECT_EQ(viewState.lineCount, 2u);
    Nudge(p);
  }});
}

TEST_F(StartedInDirectory, HostPathThatNoDriveHoldsGivesTheBoxes) {
  MapDrive("D", Path("work"));
  MapDrive("C", "");
  const std::string outside = MakeFile("outside.bin", CountingBytes(40));
  std::vector<std::string> seen;
  Run({outside}, {
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, UnableToOpen(outside, "No drive holds this path")) != NULLHANDLE) seen.push_back("Unable to open file");
        p.Key(VK_ENTER);
      },
      [&](driver::Probe& p) {
        if (MessageBoxWith(p, "Invalid file name parameter") != NULLHANDLE) seen.push_back("Invalid file name parameter");
        p.Key(VK_ENTER);
      },
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Unable to open file", "Invalid file name parameter"}));
}

// Host names may begin or end with blanks: the title names the file that
// was opened, with its blanks, not the one the trimmed name would give.
TEST_F(StartedInDirectory, TitleNamesTheFileThatWasOpened) {
  const std::string work = Path("work");
  MakeFile("work/a.bin", CountingBytes(1));
  MakeFile("work/ a.bin", CountingBytes(40));
  MakeFile("work/a.bin ", CountingBytes(20));
  MakeFile("work/1:x.bin", CountingBytes(70));
  MakeFile("work/x.bin", CountingBytes(1));
  const struct {
    const char* arg;
    const char* shown;
    uint64_t lines;
  } cases[] = {
      {" a.bin", " a.bin", 3},
      {"a.bin ", "a.bin ", 2},
      {"a.bin", "a.bin", 1},
      {"1:x.bin", "1:x.bin", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    Run({c.arg}, {[&](driver::Probe& p) {
      EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(work + "/" + c.shown));
      EXPECT_EQ(viewState.lineCount, c.lines);
      Nudge(p);
    }});
    std::filesystem::current_path(work);
    vexlor::kernel::ReinitialiseDriveState();
  }
}

}  // namespace
