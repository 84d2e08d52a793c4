// The dump line as text and as classed screen cells, and the column line.
#include "engine/dump_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/cell_runs.h"
#include "engine/column_line.h"
#include "engine/full_line.h"
#include "engine/hex_writer.h"
#include "tests/fixtures/named_cases.h"

namespace {

// Compares the dump-line writers with fixed texts first and then, on random bytes, with a plain
// builder that sets one cell at a time. The same bytes go through the text writer, the screen-line
// builder, the full-line writers and the printer writer, so a change in the layout has to agree in
// all of them. Output buffers start filled with '#', which makes a cell that was skipped or
// wrongly written visible. The random generators have fixed seeds, so a failing round comes back
// on the next run.
std::string Format(const std::vector<BYTE>& bytes, ULONG offset) {
  std::string out(76, '#');
  FormatDumpLine(bytes.data(), static_cast<USHORT>(bytes.size()), out.data(), offset);
  return out;
}

// One letter per cell: A address, P printable, N non-printable, _ none.
std::string Classes(const ScreenLine& line) {
  std::string s;
  // The class value is used as an index into the string, so this depends on the numeric order none
  // 0, address 1, printable 2, non-printable 3. Reordering the enumeration means reordering these
  // letters.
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

void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.name; }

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
    vexlor::testing::NameOfCase());
// clang-format on

TEST(DumpLine, CountZeroLeavesOutputUntouched) {
  // An empty line is not a blank line: the text buffer keeps its '#' filling, and below,
  // BuildScreenLine returns false and leaves the cell count at the 3 set beforehand. Callers
  // therefore cannot rely on the output after a count of zero.
  EXPECT_EQ(Format({}, 0), std::string(76, '#'));
  ScreenLine line;
  line.cells = 3;
  EXPECT_FALSE(BuildScreenLine(nullptr, 0, 0, kNarrowLayout, &line));
  EXPECT_EQ(line.cells, 3);
}

TEST(DumpLine, EveryByteValueShowsAsItselfOnlyFrom20To7E) {
  for (int b = 0; b < 256; ++b) {
    const std::string text = Format({static_cast<BYTE>(b)}, 0);
    // The limits are fixed ASCII values and not a locale's idea of printable, so 0x7F and
    // everything from 0x80 up become dots. Cell 59 is where the character column of the narrow
    // layout starts.
    const char shown = (b >= 0x20 && b <= 0x7E) ? static_cast<char>(b) : '.';
    EXPECT_EQ(text[59], shown) << "byte " << b;
  }
}

TEST(DumpLine, WideLayoutWidensOnlyTheAddress) {
  const std::vector<BYTE> bytes = {0x41, 0x00};
  std::string wide(80, '#');
  // The wide address has eight digits before the colon and three behind it. Shifting
  // 0x123456789ABC0 right by 16 gives 0x123456789, of which the lowest eight digits, 23456789, are
  // shown; the leading 1 falls away. ABC follows, and '-' stands in place of the last digit.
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

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class ScreenLineClasses : public testing::TestWithParam<ClassCase> {};

TEST_P(ScreenLineClasses, MatchTheCellsOfTheText) {
  const ClassCase& c = GetParam();
  ScreenLine line;
  // Has to stop the test on failure, since the checks below read line.chars and line.cells, which
  // a refused build does not fill.
  ASSERT_TRUE(BuildScreenLine(c.bytes.data(), static_cast<USHORT>(c.bytes.size()), 0x10, kNarrowLayout, &line));
  EXPECT_EQ(Classes(line), c.classes);
  // Ties the two builders together: the screen line must hold the same characters as the text for
  // the same bytes and offset, so the class letters above can be read against that text.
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
    vexlor::testing::NameOfCase());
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

// A straightforward dump line, cell by cell as the layout describes it, to
// check the table-driven builder against on random lines.
struct ReferenceLine {
  std::string text;
  std::string classes;  // as Classes() spells them
};

ReferenceLine Reference(const std::vector<BYTE>& bytes, uint64_t offset, const DumpLayout& layout) {
  const char* digits = "0123456789ABCDEF";
  ReferenceLine r{std::string(layout.lineCells, ' '), std::string(layout.lineCells, '_')};
  // Five address cells are fixed: the colon, three digits and the dash. That leaves 4 high digits
  // in the narrow layout (9 cells) and 8 in the wide one (13 cells).
  const int high = layout.addressCells - 5;
  // The leftmost digit takes the highest bits. For offset 0x1F3E0 in the narrow layout the shifts
  // are 28, 24, 20 and 16, giving 0001; the loop behind the colon shifts by 12, 8 and 4, giving
  // F3E. Bits above the first digit are dropped.
  for (int d = 0; d < high; ++d) r.text[d] = digits[(offset >> (16 + 4 * (high - 1 - d))) & 0xF];
  r.text[high] = ':';
  for (int d = 0; d < 3; ++d) r.text[high + 1 + d] = digits[(offset >> (4 * (3 - d))) & 0xF];
  r.text[high + 4] = '-';
  for (int c = 0; c < layout.addressCells; ++c) r.classes[c] = 'A';
  for (size_t i = 0; i < bytes.size(); ++i) {
    const BYTE b = bytes[i];
    const bool printable = b >= 0x20 && b <= 0x7E;
    // Each byte owns three hex cells, two digits and a gap, but only one character cell. In the
    // narrow layout byte 2 has its digits at 16 and 17 and its character at 61. The gap keeps the
    // blank and the '_' set at the start.
    const int hex = layout.hexStart + 3 * static_cast<int>(i);
    const int chr = layout.charStart + static_cast<int>(i);
    r.text[hex] = digits[b >> 4];
    r.text[hex + 1] = digits[b & 0xF];
    r.text[chr] = printable ? static_cast<char>(b) : '.';
    r.classes[hex] = r.classes[hex + 1] = r.classes[chr] = printable ? 'P' : 'N';
  }
  return r;
}

TEST(DumpLine, AgreesWithAPlainCellByCellBuilderOnRandomLines) {
  std::mt19937_64 random(20261222);
  const ClassColors colors{1, 4, 2};
  for (const DumpLayout& layout : {kNarrowLayout, kWideLayout}) {
    for (int round = 0; round < 4000; ++round) {
      // Runs through the counts 0 to 16 in turn, so empty, short and full lines each come up more
      // than 200 times in 4000 rounds.
      const int count = round % 17;
      std::vector<BYTE> bytes(count);
      for (BYTE& b : bytes) b = static_cast<BYTE>(random());
      // Gives a multiple of 16 up to 52 bits long, so it often exceeds what either address can
      // show: the narrow one displays bits 4 to 31, the wide one bits 4 to 47.
      const uint64_t offset = (random() & 0xFFFFFFFFFFFFull) << 4;
      SCOPED_TRACE(testing::Message() << "count " << count << " offset " << std::hex << offset);
      const uint64_t shownOffset = layout == kNarrowLayout ? offset & 0xFFFFFFF0u : offset;
      const ReferenceLine want = Reference(bytes, shownOffset, layout);

      std::string text(layout.lineCells, '#');
      if (layout == kNarrowLayout) {
        FormatDumpLine(bytes.data(), static_cast<USHORT>(count), text.data(), static_cast<ULONG>(offset));
      } else {
        FormatDumpLine(bytes.data(), static_cast<USHORT>(count), text.data(), offset, layout);
      }
      ScreenLine line;
      const bool built = BuildScreenLine(bytes.data(), static_cast<USHORT>(count), shownOffset, layout, &line);
      // With no bytes both writers must refuse alike. The round ends here because the screen line
      // was never filled and there is nothing to compare with the reference.
      if (count == 0) {
        EXPECT_EQ(text, std::string(layout.lineCells, '#'));
        EXPECT_FALSE(built);
        continue;
      }
      ASSERT_TRUE(built);
      EXPECT_EQ(text, want.text);
      EXPECT_EQ(std::string(line.chars, line.cells), want.text);
      EXPECT_EQ(Classes(line), want.classes);
      COLOR cellColors[kMaxLineCells];
      ColorCells(line, colors, cellColors);
      for (int i = 0; i < line.cells; ++i) {
        const char cls = want.classes[i];
        // The expected colour comes from the reference's class letter and not from line.classes,
        // so a mistake in the builder's classes cannot hide itself here. Cells without a class
        // must get the neutral colour.
        const COLOR expected = cls == 'A'   ? colors.address
                               : cls == 'P' ? colors.printable
                               : cls == 'N' ? colors.nonPrintable
                                            : kNeutralCellColor;
        ASSERT_EQ(cellColors[i], expected) << "cell " << i;
      }
    }
  }
}

// Both forms of the full-line writer, whichever the processor would take,
// against the plain builder: every byte value in every position, random
// offsets, both layouts, and every cell of the line written.
TEST(DumpLine, PortableAndVectorFullLinesAgreeWithThePlainBuilder) {
  std::mt19937_64 random(20261223);
  for (const DumpLayout& layout : {kNarrowLayout, kWideLayout}) {
    for (int round = 0; round < 2000; ++round) {
      std::vector<BYTE> bytes(kLineBytes);
      // The first 16 rounds lay out 0 to 255 in order, so no byte value is left to chance: round 3
      // holds 0x30 to 0x3F. Later rounds are random.
      for (int i = 0; i < kLineBytes; ++i) bytes[i] = static_cast<BYTE>(round < 16 ? 16 * round + i : random());
      const uint64_t offset = (random() & 0xFFFFFFFFFFFFull) << 4;
      SCOPED_TRACE(testing::Message() << "round " << round << " offset " << std::hex << offset);
      const uint64_t shownOffset = layout == kNarrowLayout ? offset & 0xFFFFFFF0u : offset;
      const std::string want = Reference(bytes, shownOffset, layout).text;
      std::string portable(layout.lineCells, '#');
      // Gets the uncut offset, while the expected text comes from the masked one, so in the narrow
      // layout the writer itself has to drop the bits above 31.
      WriteFullLinePortable(bytes.data(), offset, layout, portable.data());
      EXPECT_EQ(portable, want);
      std::string vector(layout.lineCells, '#');
      // A false return means the vector form did not do the line. It must then have left the
      // buffer alone, and the test still passes on such a processor.
      if (WriteFullLineVector(bytes.data(), offset, layout, vector.data())) {
        EXPECT_EQ(vector, want);
      } else {
        EXPECT_EQ(vector, std::string(layout.lineCells, '#'));  // nothing written
      }
    }
  }
}

// The printer's text of a run of bytes, and the runs of full lines it is
// made of in either form, against the plain builder line by line: counts
// around whole lines and around a long run, addresses that cross 0x10000
// and (wide) 4 GiB, both layouts, and nothing written behind the text.
TEST(DumpLine, PrinterLinesAreTheDumpLinesEachFollowedByLfCr) {
  std::mt19937_64 random(20261226);
  std::vector<BYTE> bytes(16 * 300);
  for (BYTE& b : bytes) b = static_cast<BYTE>(random());
  struct Case {
    const DumpLayout& layout;
    uint64_t offset;
  };
  // The data is 4800 bytes long. From 0xFF80 the address passes 0x10000 after 8 lines, and from
  // 0xFFFFFF00 it passes 4 GiB after 16, so a carry inside a run of lines is covered.
  const Case cases[] = {{kNarrowLayout, 0}, {kNarrowLayout, 0xFF80}, {kWideLayout, 0xFFFFFF00ull},
                        {kWideLayout, 0x123456789AB0ull}};
  for (const Case& c : cases) {
    const size_t lineSize = PrinterLineSize(c.layout);
    ASSERT_EQ(lineSize, static_cast<size_t>(c.layout.lineCells) + 2);
    for (const size_t count : {0, 1, 15, 16, 17, 31, 32, 33, 16 * 256 - 1, 16 * 256, 16 * 256 + 5, 16 * 300}) {
      SCOPED_TRACE(testing::Message() << "count " << count << " offset " << std::hex << c.offset);
      const uint64_t shown = c.layout == kNarrowLayout ? c.offset & 0xFFFFFFF0u : c.offset;
      std::string want;
      for (size_t at = 0; at < count; at += kLineBytes) {
        // The last piece may be shorter than 16 bytes but still makes a line of full width. A
        // count of 17 gives two narrow lines of 76 cells, each with its two end characters, 156 in
        // all.
        const std::vector<BYTE> line(bytes.begin() + at, bytes.begin() + std::min(count, at + kLineBytes));
        want += Reference(line, shown + at, c.layout).text + "\n\r";
      }
      // The eight extra characters catch writing behind the text, including a terminating zero,
      // which the writer must not add.
      std::string text(want.size() + 8, '#');
      EXPECT_EQ(FormatPrinterLines(bytes.data(), count, c.offset, c.layout, text.data()), want.size());
      EXPECT_EQ(text, want + "########");

      // The full-line writers take a number of lines, not bytes, so a short rest is left out: 33
      // bytes give 2 lines and 15 give none, in which case the buffer must stay as it was.
      const size_t full = count / kLineBytes;
      const std::string wantFull = want.substr(0, full * lineSize) + "########";
      std::string portable(full * lineSize + 8, '#');
      WriteFullLinesPortable(bytes.data(), full, c.offset, c.layout, {'\n', '\r'}, portable.data());
      EXPECT_EQ(portable, wantFull);
      std::string vector(full * lineSize + 8, '#');
      if (WriteFullLinesVector(bytes.data(), full, c.offset, c.layout, {'\n', '\r'}, vector.data())) {
        EXPECT_EQ(vector, wantFull);
      } else {
        EXPECT_EQ(vector, std::string(vector.size(), '#'));  // nothing written
      }
    }
  }
}

TEST(HexWriter, WritesLowestDigitsAndReturnsTheEnd) {
  char out[8] = "xxxxxxx";
  // Four digits of 0xABCDE are BCDE; the higher A is dropped without an error. The x's behind them
  // show that no terminator is written, and the returned pointer lets a caller go on writing from
  // there.
  EXPECT_EQ(WriteHexDigits(out, 0xABCDE, 4), out + 4);
  EXPECT_EQ(std::string(out), "BCDExxx");
  EXPECT_EQ(WriteHexDigits(out, 0x7, 1), out + 1);
  EXPECT_EQ(out[0], '7');
  for (int digits = 1; digits <= 16; ++digits) {
    // Zeroed and one longer than the 16 digits, so the text ends properly although WriteHexDigits
    // adds no terminator.
    char many[17] = {};
    EXPECT_EQ(WriteHexDigits(many, 0xFEDCBA9876543210ull, digits), many + digits);
    EXPECT_EQ(std::string(many), std::string("FEDCBA9876543210").substr(16 - digits)) << digits;
  }
  char addr[14] = {};
  EXPECT_EQ(WriteAddress(addr, 0x10000u), addr + 9);
  EXPECT_EQ(std::string(addr), "0001:000-");
  // Reuses the buffer: the 13 wide cells cover the 9 narrow ones, and the fourteenth byte is still
  // the zero that ends the string.
  EXPECT_EQ(WriteAddress(addr, 0x100000000ull, kWideLayout), addr + 13);
  EXPECT_EQ(std::string(addr), "00010000:000-");
}

}  // namespace
