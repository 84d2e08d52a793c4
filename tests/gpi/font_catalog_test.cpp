// The font table: what GpiQueryFonts lists before and after the Courier
// resource is loaded, the metrics of its records, and logical font matching.
#include "platform/gpi/font_catalog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "font_attrs.h"
#include "tests/fixtures/without_threads.h"

namespace gpi {
namespace {

constexpr Resolution kScreen{96, 96};

// The record a program takes: the first 8-point one at the resolution of
// the first record, among the first 24.
const FontRecord* FirstEightPoint(const std::vector<FontRecord>& records) {
  for (size_t i = 0; i < records.size() && i < 24; ++i) {
    const auto& m = records[i].metrics;
    if (m.sXDeviceRes == records[0].metrics.sXDeviceRes &&
        m.sYDeviceRes == records[0].metrics.sYDeviceRes && m.sNominalPointSize == 80)
      return &records[i];
  }
  return nullptr;
}

TEST(FontCatalog, BeforeLoadingListsTheProportionalSansFace) {
  FontCatalog catalog;
  auto records = catalog.Records(kScreen, true, true);
  ASSERT_GE(records.size(), 3u);
  for (const auto& r : records) {
    EXPECT_EQ(r.role, FaceRole::Sans);
    EXPECT_EQ(r.metrics.fsType & FM_TYPE_FIXED, 0);
  }
  EXPECT_STREQ(records[0].metrics.szFacename, "DejaVu Sans");
}

TEST(FontCatalog, LoadedCourierGivesAFixedEightPointRecordFirst) {
  for (Resolution res : {Resolution{96, 96}, Resolution{120, 120}, Resolution{144, 72}}) {
    FontCatalog catalog;
    ASSERT_TRUE(catalog.Load("COURIER"));
    auto records = catalog.Records(res, true, true);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].metrics.sXDeviceRes, res.x);
    EXPECT_EQ(records[0].metrics.sYDeviceRes, res.y);
    const FontRecord* eight = FirstEightPoint(records);
    ASSERT_NE(eight, nullptr);
    const FONTMETRICS& m = eight->metrics;
    EXPECT_EQ(eight->role, FaceRole::Courier);
    EXPECT_EQ(m.fsType & FM_TYPE_FIXED, FM_TYPE_FIXED);
    EXPECT_EQ(m.usCodePage, 850);
    EXPECT_GT(m.lMaxCharInc, 0);
    EXPECT_EQ(m.lAveCharWidth, m.lMaxCharInc);
    EXPECT_GT(m.lMaxDescender, 0);
    EXPECT_GT(m.lMaxBaselineExt, m.lMaxDescender);
    EXPECT_EQ(m.lMaxBaselineExt, m.lMaxAscender + m.lMaxDescender);
    // 8 points at res.y dots per inch, give or take the hinting.
    EXPECT_NEAR(m.lEmHeight, 8.0 * res.y / 72, 1.0);
    // Every character of the face advances alike.
    auto face = catalog.Face(FaceRole::Courier, 8, res);
    ASSERT_TRUE(face);
    for (char c : std::string("iMW.0 ~")) EXPECT_EQ(face->Advance(c), m.lMaxCharInc) << c;
  }
}

TEST(FontCatalog, EveryListedRecordHasItsOwnMatchValue) {
  FontCatalog catalog;
  catalog.Load("courier.fon");
  auto records = catalog.Records(kScreen, true, true);
  ASSERT_GT(records.size(), 5u);
  for (size_t i = 0; i < records.size(); ++i)
    for (size_t j = i + 1; j < records.size(); ++j)
      EXPECT_NE(records[i].metrics.lMatch, records[j].metrics.lMatch);
}

TEST(FontCatalog, UnloadingRemovesTheFixedFace) {
  FontCatalog catalog;
  EXPECT_FALSE(catalog.Unload("COURIER"));
  EXPECT_FALSE(catalog.Load("TIMES"));
  ASSERT_TRUE(catalog.Load("COURIER"));
  EXPECT_EQ(catalog.Records(kScreen, false, true).size(), NominalSizes(FaceRole::Courier).size());
  EXPECT_TRUE(catalog.Unload("COURIER"));
  EXPECT_TRUE(catalog.Records(kScreen, false, true).empty());
}

TEST(FontCatalog, FaceNameLimitsTheList) {
  FontCatalog catalog;
  catalog.Load("COURIER");
  auto courier = catalog.Records(kScreen, true, true, "courier");
  ASSERT_EQ(courier.size(), NominalSizes(FaceRole::Courier).size());
  auto byFamily = catalog.Records(kScreen, true, true, courier[0].metrics.szFacename);
  EXPECT_EQ(byFamily.size(), courier.size());
  EXPECT_TRUE(catalog.Records(kScreen, true, true, "No Such Face").empty());
}

TEST(FontCatalog, LogicalFontFromARecordMatchesThatFont) {
  FontCatalog catalog;
  catalog.Load("COURIER");
  auto records = catalog.Records(kScreen, true, true);
  const FontRecord* eight = FirstEightPoint(records);
  ASSERT_NE(eight, nullptr);
  FontChoice choice = catalog.Choose(AttrsFrom(eight->metrics), kScreen);
  EXPECT_EQ(choice.result, FONT_MATCH);
  EXPECT_EQ(choice.face, catalog.Face(FaceRole::Courier, 8, kScreen));
}

TEST(FontCatalog, UnknownAttributesFallBackToTheSystemFont) {
  FontCatalog catalog;
  FATTRS attrs{};
  std::strcpy(attrs.szFacename, "No Such Face");
  attrs.lMatch = 4242;
  FontChoice choice = catalog.Choose(attrs, kScreen);
  EXPECT_EQ(choice.result, FONT_DEFAULT);
  EXPECT_EQ(choice.face, catalog.SystemFace(kScreen));
  // A known face at a size it does not have gets its nearest size.
  catalog.Load("COURIER");
  std::strcpy(attrs.szFacename, "Courier");
  attrs.lMatch = 0;
  attrs.lMaxBaselineExt = 1000;
  choice = catalog.Choose(attrs, kScreen);
  EXPECT_EQ(choice.result, FONT_DEFAULT);
  EXPECT_EQ(choice.face, catalog.Face(FaceRole::Courier, 18, kScreen));
}

TEST(FontCatalog, HostWithoutFontsListsNothing) {
  FontCatalog catalog([](FaceRole) { return std::optional<FontSource>(); });
  EXPECT_FALSE(catalog.Load("COURIER"));
  EXPECT_TRUE(catalog.Records(kScreen, true, true).empty());
  EXPECT_EQ(catalog.SystemFace(kScreen), nullptr);
  FATTRS attrs{};
  EXPECT_EQ(catalog.Choose(attrs, kScreen).face, nullptr);
}

TEST(FontCatalog, SystemFontIsASansFaceOfNinePoints) {
  FontCatalog catalog;
  auto m = catalog.Describe(FaceRole::Sans, kSystemFontPoints, kScreen);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->sNominalPointSize, 90);
  EXPECT_EQ(m->fsType & FM_TYPE_FIXED, 0);
  EXPECT_GT(m->lAveCharWidth, 0);
  EXPECT_LT(m->lAveCharWidth, m->lMaxCharInc);
}

// Prepared on threads of its own (looked up first while the display
// connects, or all at once), the table lists exactly what it lists when
// every face is opened on demand, and finds each face once.
TEST(FontCatalog, PreparedInTheBackgroundListsWhatItListsOnDemand) {
  for (const bool foundFirst : {false, true}) {
    SCOPED_TRACE(foundFirst ? "looked up, then prepared" : "prepared");
    std::atomic<int> located{0};
    auto counting = [&located](FaceRole role) {
      ++located;
      return LocateWithFontconfig(role);
    };
    FontCatalog onDemand;
    FontCatalog prepared(counting);
    if (foundFirst) prepared.FindInBackground();
    prepared.PrepareInBackground(kScreen);
    ASSERT_TRUE(onDemand.Load("COURIER"));
    ASSERT_TRUE(prepared.Load("COURIER"));
    EXPECT_EQ(located.load(), 2);  // each face found once, on the thread
    const auto expected = onDemand.Records(kScreen, true, true);
    const auto got = prepared.Records(kScreen, true, true);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].role, expected[i].role);
      EXPECT_EQ(got[i].pointSize, expected[i].pointSize);
      EXPECT_EQ(std::memcmp(&got[i].metrics, &expected[i].metrics, sizeof(FONTMETRICS)), 0) << "record " << i;
    }
    EXPECT_NE(prepared.SystemFace(kScreen), nullptr);
    EXPECT_EQ(located.load(), 2);
  }
}

// Where no thread can be started, preparing leaves the faces to be opened
// on demand: the same records, and no end of the program.
TEST(FontCatalog, PreparedWithoutThreadsListsWhatItListsOnDemand) {
  FontCatalog onDemand;
  const size_t expected = onDemand.Records(kScreen, true, false).size();
  ASSERT_GT(expected, 0u);
  EXPECT_TRUE(vexlor::testing::HoldsWithoutThreads([expected] {
    FontCatalog prepared;
    prepared.FindInBackground();
    prepared.PrepareInBackground(kScreen);
    return prepared.Records(kScreen, true, false).size() == expected;
  }));
}

TEST(FontCatalog, PreparingATableInUseChangesNothing) {
  std::atomic<int> located{0};
  FontCatalog catalog([&located](FaceRole role) {
    ++located;
    return LocateWithFontconfig(role);
  });
  const auto system = catalog.SystemFace(kScreen);
  ASSERT_NE(system, nullptr);
  catalog.PrepareInBackground(kScreen);
  EXPECT_EQ(catalog.SystemFace(kScreen), system);  // the same face, not a second one
  EXPECT_EQ(located.load(), 1);                   // only the sans face was ever looked for
}

// The process ends while the font thread still works (a start that fails
// early): the thread has opened and closed a face, so FreeType's library
// record was made on it, after the table; as the process ends, it opens
// another face once what was made after the table is gone, and the table
// waits for it.  It finds FreeType whole and the process ends normally.
std::atomic<int> endingStage{0};

std::optional<FontSource> LocateThenWaitForTheEnd(FaceRole role) {
  std::optional<FontSource> found = LocateWithFontconfig(role);  // opens and closes a face
  if (role != FaceRole::Sans) return found;  // the second face found: the end has been seen
  if (!found) std::_Exit(3);
  endingStage = 1;
  while (endingStage.load() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool opened = FontFace::Open(found->file, found->index, 10, 96, 96) != nullptr;
  std::fputs(opened ? "opened while ending\n" : "failed while ending\n", stderr);
  return found;
}

TEST(FontCatalogDeathTest, AProcessEndingWhileTheThreadWorksWaitsForItWhole) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, nothing made yet
  EXPECT_EXIT(
      {
        Fonts().Reset(LocateThenWaitForTheEnd);
        std::atexit([] { endingStage = 2; });  // runs once what the thread made is gone
        Fonts().FindInBackground();
        while (endingStage.load() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "opened while ending");
}

}  // namespace
}  // namespace gpi
