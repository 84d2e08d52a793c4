// The dump line as text and as classed screen cells, and the column line.
#include "engine/dump_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/column_line.h"
#include "engine/hex_writer.h"

namespace {

std::string Format(const std::vector<BYTE>& bytes, ULONG offset) {
  std::string out(76, '#');
  FormatDumpLine(bytes.data(), static_cast<USHORT>(bytes.size()), out.data(), offset);
  return out;
}

// One letter per cell: A address, P printable, N non-printable, _ none.
std::string Classes(const ScreenLine& line) {
  std::string s;
  for (int i = 0; i < line.cells; ++i) s += "_APN"[static_cast<int>(line.classes[i])];
  return s;
}

std::vector<BYTE> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

struct DumpCase {
  const char* name;
  std::vector<BYTE> bytes;
  ULONG offset;
  const char* text;
};

class DumpLineText : public testing::TestWithParam<DumpCase> {};

TEST_P(DumpLineText, BuildsExactly76Cells) {
  const DumpCase& c = GetParam();
  EXPECT_EQ(Format(c.bytes, c.offset), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, DumpLineText, testing::Values(
    DumpCase{"HelloWorld", Bytes(std::string("Hello, World!\r\n\0", 16)), 0,
      "0000:000- 48 65 6C 6C 6F 2C 20 57 6F 72 6C 64 21 0D 0A 00  Hello, World!... "},
    DumpCase{"ShortLastLine", {0x7F, 0x80, 0x41}, 0x10000,
      "0001:000- 7F 80 41                                         ..A              "},
    DumpCase{"OneByteSecondLine", {0x5A}, 0x10,
      "0000:001- 5A                                               Z                "},
    DumpCase{"AddressSplitsAtBit16", Bytes(" \x1F\xFF~"), 0xFFFFFFF0,
      "FFFF:FFF- 20 1F FF 7E                                       ..~             "},
    DumpCase{"OffsetLowDigitsHidden", {0x00}, 0x230,
      "0000:023- 00                                               .                "}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(DumpLine, CountZeroLeavesOutputUntouched) {
  EXPECT_EQ(Format({}, 0), std::string(76, '#'));
  ScreenLine line;
  line.cells = 3;
  EXPECT_FALSE(BuildScreenLine(nullptr, 0, 0, kNarrowLayout, &line));
  EXPECT_EQ(line.cells, 3);
}

TEST(DumpLine, EveryByteValueShowsAsItselfOnlyFrom20To7E) {
  for (int b = 0; b < 256; ++b) {
    const std::string text = Format({static_cast<BYTE>(b)}, 0);
    const char shown = (b >= 0x20 && b <= 0x7E) ? static_cast<char>(b) : '.';
    EXPECT_EQ(text[59], shown) << "byte " << b;
  }
}

TEST(DumpLine, WideLayoutWidensOnlyTheAddress) {
  const std::vector<BYTE> bytes = {0x41, 0x00};
  std::string wide(80, '#');
  FormatDumpLine(bytes.data(), 2, wide.data(), 0x123456789ABC0ull, kWideLayout);
  EXPECT_EQ(wide, "23456789:ABC- 41 00                                            A.               ");
  // The narrow text behind the address is the same, four cells further left.
  EXPECT_EQ(wide.substr(13), Format(bytes, 0x9ABC0).substr(9));
}

struct ClassCase {
  const char* name;
  std::vector<BYTE> bytes;
  const char* classes;
};

class ScreenLineClasses : public testing::TestWithParam<ClassCase> {};

TEST_P(ScreenLineClasses, MatchTheCellsOfTheText) {
  const ClassCase& c = GetParam();
  ScreenLine line;
  ASSERT_TRUE(BuildScreenLine(c.bytes.data(), static_cast<USHORT>(c.bytes.size()), 0x10, kNarrowLayout, &line));
  EXPECT_EQ(Classes(line), c.classes);
  EXPECT_EQ(std::string(line.chars, line.cells), Format(c.bytes, 0x10));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, ScreenLineClasses, testing::Values(
    ClassCase{"OneSpace", {0x20},
      "AAAAAAAAA_PP_______________________________________________P________________"},
    ClassCase{"Mixed", {0x1F, 0x7E, 0x7F, 0x80, 0x41},
      "AAAAAAAAA_NN_PP_NN_NN_PP___________________________________NPNNP____________"},
    ClassCase{"Full", Bytes("0123456789ABCDE\xFF"),
      "AAAAAAAAA_PP_PP_PP_PP_PP_PP_PP_PP_PP_PP_PP_PP_PP_PP_PP_NN__PPPPPPPPPPPPPPPN_"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(ColumnLine, DigitsStandAboveEachBytesFirstHexDigit) {
  ScreenLine line;
  BuildColumnLine(kNarrowLayout, &line);
  EXPECT_EQ(std::string(line.chars, line.cells),
            "          0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F                    ");
  EXPECT_EQ(Classes(line), std::string(76, 'A'));
  BuildColumnLine(kWideLayout, &line);
  EXPECT_EQ(std::string(line.chars, line.cells),
            "              0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F                    ");
}

TEST(HexWriter, WritesLowestDigitsAndReturnsTheEnd) {
  char out[8] = "xxxxxxx";
  EXPECT_EQ(WriteHexDigits(out, 0xABCDE, 4), out + 4);
  EXPECT_EQ(std::string(out), "BCDExxx");
  EXPECT_EQ(WriteHexDigits(out, 0x7, 1), out + 1);
  EXPECT_EQ(out[0], '7');
  char addr[14] = {};
  EXPECT_EQ(WriteAddress(addr, 0x10000u), addr + 9);
  EXPECT_EQ(std::string(addr), "0001:000-");
  EXPECT_EQ(WriteAddress(addr, 0x100000000ull, kWideLayout), addr + 13);
  EXPECT_EQ(std::string(addr), "00010000:000-");
}

}  // namespace
