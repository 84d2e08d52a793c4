// Which font record the dump takes, and the attributes it is created with.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shell/font_setup.h"

namespace {

// Builds a record with just the fields these tests depend on. Points are in tenths, so 80 is an
// 8-point font, and the default 8 by 16 cell makes the record usable.
FONTMETRICS Font(const char* face, SHORT xRes, SHORT yRes, SHORT points, LONG maxInc = 8, LONG baseline = 16) {
  FONTMETRICS f{};
  // Copies at most one byte less than the array holds; the zeroed record supplies the terminating
  // null, even for a face name cut short.
  std::strncpy(f.szFacename, face, sizeof(f.szFacename) - 1);
  f.sXDeviceRes = xRes;
  f.sYDeviceRes = yRes;
  f.sNominalPointSize = points;
  f.lMaxCharInc = maxInc;
  f.lMaxBaselineExt = baseline;
  return f;
}

struct ChoiceCase {
  const char* name;
  std::vector<FONTMETRICS> fonts;
  // Zero-based index into fonts, or -1 when no record qualifies.
  LONG expected;
};

// The first record sets the resolution, whatever its size: with 96, 120, 96 the 8-point font at
// index 1 is skipped and index 2 wins.
TEST(FindDumpFont, FirstEightPointFontAtTheFirstResolution) {
  const ChoiceCase cases[] = {
      {"none at all", {}, -1},
      {"the first record itself", {Font("Courier", 96, 96, 80)}, 0},
      {"sizes in order", {Font("Courier", 96, 96, 100), Font("Courier", 96, 96, 120), Font("Courier", 96, 96, 80)}, 2},
      {"other resolution passed over",
       {Font("Courier", 96, 96, 100), Font("Courier", 120, 120, 80), Font("Courier", 96, 96, 80)}, 2},
      {"only at another resolution", {Font("Courier", 96, 96, 100), Font("Courier", 120, 120, 80)}, -1},
      {"face name not compared", {Font("Helv", 96, 96, 100), Font("Other", 96, 96, 80)}, 1},
      {"no 8-point font", {Font("Courier", 96, 96, 100), Font("Courier", 96, 96, 120)}, -1},
      {"a font without a cell size is no use", {Font("Courier", 96, 96, 80, 0, 16), Font("Courier", 96, 96, 80)}, 1},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // For the empty list data() may be null, so a count of 0 must give -1 without a record being
    // read.
    EXPECT_EQ(FindDumpFont(c.fonts.data(), static_cast<LONG>(c.fonts.size())), c.expected);
  }
}

TEST(DumpFontAttrs, TakesTheFontsFields) {
  FONTMETRICS f = Font("Courier", 96, 96, 80, 7, 13);
  f.fsSelection = 0x20;
  f.lMatch = 42;
  f.idRegistry = 3;
  f.usCodePage = 850;
  f.lAveCharWidth = 7;
  const FATTRS a = DumpFontAttrs(f);
  EXPECT_EQ(a.usRecordLength, 56);
  EXPECT_EQ(a.fsSelection, 0x20);
  EXPECT_EQ(a.lMatch, 42);
  EXPECT_STREQ(a.szFacename, "Courier");
  EXPECT_EQ(a.idRegistry, 3);
  EXPECT_EQ(a.usCodePage, 850);
  EXPECT_EQ(a.lMaxBaselineExt, 13);
  EXPECT_EQ(a.lAveCharWidth, 7);
  // Font leaves fsType zero, so this 2 comes from DumpFontAttrs, not from the record.
  EXPECT_EQ(a.fsType, 2);
  EXPECT_EQ(a.fsFontUse, 0);
}

}  // namespace
