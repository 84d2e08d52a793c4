// A file whose middle cannot be read (a disk with bad sectors), in the
// running program (headless): the search and the copy each stop with a box
// that names the offset where the bytes stop, instead of taking the bad
// place for the end of the file.
#include <string>

#include "engine/selection.h"
#include "shell/program_fixture.h"
#include "tests/fixtures/failing_disk.h"

namespace {

constexpr uint64_t kBadFirst = 100000;
constexpr uint64_t kBadEnd = kBadFirst + 4096;
constexpr char kBadWords[] = "the file could not be read at offset 000186A0 (100000).";

// 300,000 counting bytes with "needle" at 200,000: behind the bad place.
std::string FileWithANeedle() {
  std::string bytes = CountingBytes(300000);
  bytes.replace(200000, 6, "needle");
  return bytes;
}

TEST_F(ProgramTest, ASearchThatCannotReadOnSaysWhere) {
  const std::string file = MakeFile("data.bin", FileWithANeedle());
  vexlor::testing::FailingDisk disk(kBadFirst, kBadEnd);
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        p.Type("needle");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_NE(MessageBoxWith(p, std::string("The search stopped: ") + kBadWords), NULLHANDLE);
        EXPECT_EQ(CursorOffset(viewState), 0u);  // nothing was found
        p.Key(VK_NEWLINE);
      },
  });
}

TEST_F(ProgramTest, ACopyAcrossAPlaceThatCannotBeReadCopiesNothingAndSaysWhere) {
  const std::string file = MakeFile("data.bin", FileWithANeedle());
  vexlor::testing::FailingDisk disk(kBadFirst, kBadEnd);
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_END, KC_SHIFT | KC_CTRL); },
      [](driver::Probe& p) {
        p.Display().SetClipboardText("before");
        p.Key(VK_INSERT, KC_CTRL);
      },
      [](driver::Probe& p) {
        EXPECT_NE(MessageBoxWith(p, std::string("Nothing was copied: ") + kBadWords), NULLHANDLE);
        EXPECT_EQ(p.Display().ClipboardText(), "before");
        p.Key(VK_NEWLINE);
      },
  });
}

}  // namespace
