// The screenshot of the main window in docs/screenshot.png comes from here:
//
//   VEXLOR_SCREENSHOT=docs/screenshot.png build/tests/test_shell --gtest_filter='Screenshot.*'
//
// Without VEXLOR_SCREENSHOT the picture goes to a temporary file, and the
// test checks that it is a PNG of the main window's size.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "program_fixture.h"

namespace {

std::string SampleBytes() {
  std::string s = "Vexlor sample file: every byte value from 0x00 to 0xFF, then this text again.\r\n";
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  for (int i = 0; i < 40; ++i) s += "The quick brown fox jumps over the lazy dog. 0123456789\n";
  return s;
}

uint32_t BigEndian(const std::vector<unsigned char>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

class Screenshot : public ProgramTest {};

TEST_F(Screenshot, MainWindowAsPng) {
  const char* target = std::getenv("VEXLOR_SCREENSHOT");
  const std::string png = target != nullptr ? std::string(target) : Path("screenshot.png");
  const std::string file = MakeFile("sample.bin", SampleBytes());
  RECTL frame{};
  Run({file}, {
      [](driver::Probe& p) {
        for (int i = 0; i < 6; ++i) p.Key(VK_DOWN);
        for (int i = 0; i < 5; ++i) p.Key(VK_RIGHT);
      },
      [&](driver::Probe& p) {
        frame = p.Rect(shell.hwndFrame);
        EXPECT_TRUE(p.SavePng(shell.hwndFrame, png));
      },
  });
  std::ifstream in(png, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 24u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  EXPECT_EQ(BigEndian(bytes, 16), static_cast<uint32_t>(frame.xRight - frame.xLeft));
  EXPECT_EQ(BigEndian(bytes, 20), static_cast<uint32_t>(frame.yTop - frame.yBottom));
}

}  // namespace
