// A disk shown whole: the program on a loop device over an image with known
// lines at known offsets.
#include <cstring>

#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "program_fixture.h"
#include "tests/kernel/loop_device.h"

namespace {

using vexlor::testing::LoopDevice;
using vexlor::testing::WriteAt;

class BlockDeviceProgramTest : public ProgramTest {
 protected:
  // An image of `size` bytes with `marks` written at their offsets, attached
  // to a loop device; the test skips when the machine does not allow it.
  void AttachImage(uint64_t size, const std::vector<std::pair<uint64_t, std::string>>& marks) {
    const std::string image = image_ = MakeFile("disk.img", "");
    std::error_code error;
    std::filesystem::resize_file(image, size, error);
    if (error) GTEST_SKIP() << "no sparse image of " << size << " bytes here: " << error.message();
    for (const auto& [offset, bytes] : marks) ASSERT_TRUE(WriteAt(image, offset, bytes));
    std::string why;
    loop_ = LoopDevice::Attach(image, why);
    if (!loop_) GTEST_SKIP() << why;
  }

  // Line n of the open file as the printout would have it.
  static std::string DumpLineOf(uint64_t line) {
    BYTE buffer[kLineBytes];
    const uint64_t offset = SeekLine(line);
    const USHORT count = ReadLine(buffer);
    if (count == 0) return "";
    char cells[kMaxLineCells];
    FormatDumpLine(buffer, count, cells, offset, viewState.layout);
    return std::string(cells, static_cast<size_t>(viewState.layout.lineCells));
  }

  std::unique_ptr<LoopDevice> loop_;
  std::string image_;
};

TEST_F(BlockDeviceProgramTest, DeviceIsShownWhole) {
  constexpr uint64_t kSize = uint64_t{8} << 20;
  AttachImage(kSize, {{0, "\xEB\x3C\x90MSWIN4.1"}, {kSize - 2, "\x55\xAA"}});
  const int64_t lines = kSize / 16;
  Run({loop_->path()}, {
      [&](driver::Probe& p) {
        EXPECT_EQ(p.Text(shell.hwndFrame), "Vexlor:  " + DriveForm(loop_->path()));
        EXPECT_EQ(viewState.fileSize, kSize);
        EXPECT_EQ(viewState.lineCount, static_cast<uint64_t>(lines));
        EXPECT_EQ(viewState.layout.lineCells, 76);
        EXPECT_TRUE(Bar(p, shell.hwndVertScroll).enabled);
        EXPECT_EQ(DumpLineOf(0),
                  "0000:000- EB 3C 90 4D 53 57 49 4E 34 2E 31 00 00 00 00 00  .<.MSWIN4.1..... ");
        // The first line is on the screen: ink in its character area.
        EXPECT_GT(CountInk(p, shell.hwndClient, CellRect(viewState.layout.charStart + 4, 0),
                           Rgb(CLR_BLACK), Rgb(CLR_WHITE)), 0);
        p.Key(VK_END);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, lines - 1);
        EXPECT_EQ(viewState.topLine, lines - viewState.areaHeight / viewState.lineHeight);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, Bar(p, shell.hwndVertScroll).last);
        EXPECT_EQ(DumpLineOf(lines - 1),
                  "007F:FFF- 00 00 00 00 00 00 00 00 00 00 00 00 00 00 55 AA  ..............U. ");
        EXPECT_EQ(DumpLineOf(lines), "");  // nothing past the device's end
      },
  });
}

TEST_F(BlockDeviceProgramTest, DeviceBeyondFourGiBTakesTheWideAddress) {
  constexpr uint64_t kSize = (uint64_t{5} << 30) + 4096;
  constexpr uint64_t kBeyond = (uint64_t{4} << 30) + 0x230;
  AttachImage(kSize, {{kBeyond, "Superblock here!"}});
  Run({loop_->path()}, {[&](driver::Probe&) {
    EXPECT_EQ(viewState.fileSize, kSize);
    EXPECT_EQ(viewState.lineCount, kSize / 16);
    EXPECT_EQ(viewState.layout.lineCells, 80);
    const std::string line = DumpLineOf(kBeyond / 16);
    EXPECT_EQ(line.substr(0, 13), "00010000:023-");
    EXPECT_NE(line.find("Superblock here!"), std::string::npos) << line;
  }});
}

TEST_F(BlockDeviceProgramTest, DeviceThatShrinksAndGrowsWhileShownIsFollowed) {
  constexpr uint64_t kSize = uint64_t{8} << 20;
  AttachImage(kSize, {{0, "first line here."}});
  Run({loop_->path()}, {
      [&](driver::Probe& p) { p.Key(VK_END); },
      [&](driver::Probe& p) {
        ASSERT_EQ(viewState.cursorLine, static_cast<int64_t>(kSize / 16) - 1);
        // The device shrinks to 1 KiB: the next repaint takes its new size.
        std::filesystem::resize_file(image_, 1024);
        ASSERT_TRUE(loop_->Refresh());
        WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.fileSize, 1024u);
        EXPECT_EQ(viewState.lineCount, 64u);
        EXPECT_EQ(viewState.cursorLine, 63);
        EXPECT_EQ(viewState.topLine, 64 - viewState.areaHeight / viewState.lineHeight);
        // And grows to 2 MiB with bytes at its new end.
        std::filesystem::resize_file(image_, 2 << 20);
        ASSERT_TRUE(WriteAt(image_, (2 << 20) - 16, "the new last one"));
        ASSERT_TRUE(loop_->Refresh());
        p.Key(VK_END);
      },
      [&](driver::Probe&) {
        EXPECT_EQ(viewState.lineCount, uint64_t{2 << 20} / 16);
        EXPECT_EQ(viewState.cursorLine, (2 << 20) / 16 - 1);
        EXPECT_NE(DumpLineOf((2 << 20) / 16 - 1).find("the new last one"), std::string::npos);
      },
  });
}

}  // namespace
