// Colour runs of screen lines: neutral cells join runs, equal colours merge.
#include "engine/cell_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/column_line.h"
#include "tests/fixtures/named_cases.h"

namespace {

// Turns short byte strings into coloured narrow screen lines, cuts a stretch of the cells into
// colour runs and compares these, spelled as text, with the expected words. The bytes pass through
// BuildScreenLine, ColorCells and CutColorRuns in that order. The three colours differ from each
// other and from 7, which the expected runs show for neutral cells, so a cell put in the wrong
// class changes the text.
constexpr COLOR kAddr = 1, kPrint = 4, kNonPrint = 2;

std::vector<COLOR> LineColors(const std::string& bytes, const ClassColors& colors) {
  ScreenLine line;
  EXPECT_TRUE(BuildScreenLine(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<USHORT>(bytes.size()), 0,
                              kNarrowLayout, &line));
  // Sized from line.cells, so the line must be built first; ColorCells then finds one slot per
  // cell.
  std::vector<COLOR> out(line.cells);
  ColorCells(line, colors, out.data());
  return out;
}

// Runs as "first+count:colour" words.
std::string Describe(const ColorRuns& runs) {
  std::string s;
  for (int i = 0; i < runs.count; ++i) {
    const ColorRun& r = runs.run[i];
    if (!s.empty()) s += ' ';
    s += std::to_string(r.first) + "+" + std::to_string(r.count) + ":" + std::to_string(r.color);
  }
  return s;
}

struct RunCase {
  const char* name;
  std::string bytes;
  ClassColors colors;
  int first;
  int count;
  const char* runs;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class CutRuns : public testing::TestWithParam<RunCase> {};

TEST_P(CutRuns, OverTheStretch) {
  const RunCase& c = GetParam();
  const std::vector<COLOR> colors = LineColors(c.bytes, c.colors);
  // For "a\x01b" the neutral cell 15 joins the non-printable pair at 13 and 14, which gives
  // 13+3:2. The neutral cells 18 to 58 likewise join the run begun by the last hex pair at 16.
  EXPECT_EQ(Describe(CutColorRuns(colors, c.first, c.count)), c.runs);
}

const ClassColors kDistinct{kAddr, kPrint, kNonPrint};
const ClassColors kSameBytes{kAddr, kPrint, kPrint};
const ClassColors kAllSame{kPrint, kPrint, kPrint};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, CutRuns, testing::Values(
    RunCase{"SixteenPrintable", "abcdefghijklmnop", kDistinct, 0, 76, "0+10:1 10+66:4"},
    RunCase{"AlternatingClasses", std::string("a\x01" "b", 3), kDistinct, 0, 76,
            "0+10:1 10+3:4 13+3:2 16+44:4 60+1:2 61+15:4"},
    RunCase{"SameColourForBothClasses", std::string("a\x01" "b", 3), kSameBytes, 0, 76, "0+10:1 10+66:4"},
    RunCase{"EverythingOneColour", std::string("a\x01", 2), kAllSame, 0, 76, "0+76:4"},
    RunCase{"StartOnNeutralCell", "ab", kDistinct, 9, 10, "9+1:7 10+9:4"},
    RunCase{"NeutralStartEndsAtColour", "ab", kDistinct, 18, 50, "18+41:7 59+9:4"},
    RunCase{"StretchClippedToLine", "ab", kDistinct, 70, 20, "70+6:7"},
    RunCase{"EmptyStretch", "ab", kDistinct, 5, 0, ""}),
    vexlor::testing::NameOfCase());
// clang-format on

TEST(CutRuns, ColumnLineIsOneRun) {
  ScreenLine line;
  BuildColumnLine(kNarrowLayout, &line);
  std::vector<COLOR> colors(line.cells);
  ColorCells(line, kDistinct, colors.data());
  // From cell 3 to the end of the 76-cell line there are 73 cells, all in the address colour.
  EXPECT_EQ(Describe(CutColorRuns(colors, 3, 73)), "3+73:1");
}

}  // namespace
