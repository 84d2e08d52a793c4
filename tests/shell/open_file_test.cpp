// OpenDumpFile on the running program: a second file replaces the first, a
// failed open leaves no file open and the old title.
#include "files/open_dump_file.h"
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

TEST_F(ProgramTest, FailedOpenAfterAGoodOneLeavesNoFileAndTheOldTitle) {
  const std::string first = MakeFile("first.bin", CountingBytes(64));
  Run({first}, {[&](driver::Probe& p) {
    std::string name = Path("missing.bin");
    // The box "Unable to open file" comes up inside this step; with no
    // input to answer it the driver ends the run, which closes the box.
    EXPECT_FALSE(OpenDumpFile(HWND_DESKTOP, name.data()));
    EXPECT_EQ(viewState.fileHandle, kNoFile);
    EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(first));
  }});
}

}  // namespace
