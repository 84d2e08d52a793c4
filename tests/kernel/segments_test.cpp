// Emulated segments, far pointers and suballocation.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "pm/dos.h"

namespace {

// One segment of 65535 bytes, all of it under suballocation, is made for each test. Freeing the
// segment in TearDown ends its pieces as well, so tests needn't free them.
class SubSegment : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(DosAllocSeg(65535, &sel_, SEG_NONSHARED), NO_ERROR);
    ASSERT_EQ(DosSubSet(sel_, DOSSUB_INIT, 65535), NO_ERROR);
  }
  void TearDown() override { DosFreeSeg(sel_); }

  // Takes pieces of one size until the segment refuses, and returns their offsets in the order
  // they were handed out. Any other error than a full segment fails the test.
  std::vector<USHORT> FillWith(USHORT size) {
    std::vector<USHORT> offsets;
    USHORT offset = 0;
    USHORT rc;
    while ((rc = DosSubAlloc(sel_, &offset, size)) == NO_ERROR) offsets.push_back(offset);
    EXPECT_EQ(rc, ERROR_DOSSUB_NOMEM);
    return offsets;
  }

  SEL sel_ = 0;
};

TEST_F(SubSegment, AllocatesUntilFullThenReportsNoMemory) {
  const std::vector<USHORT> offsets = FillWith(1000);
  EXPECT_EQ(offsets.size(), 65u);  // 65 pieces of 1000 bytes in 65532 usable bytes
  // The pieces are distinct and every byte is usable through a far pointer.
  std::set<USHORT> distinct(offsets.begin(), offsets.end());
  EXPECT_EQ(distinct.size(), offsets.size());
  // All pieces are filled before any is checked, so a piece that overlaps a later one is found
  // overwritten.
  for (USHORT offset : offsets) std::memset(MAKEP(sel_, offset), offset & 0xFF, 1000);
  for (USHORT offset : offsets) {
    const auto* bytes = static_cast<const BYTE*>(MAKEP(sel_, offset));
    EXPECT_EQ(bytes[0], offset & 0xFF);
    EXPECT_EQ(bytes[999], offset & 0xFF);
  }
  USHORT offset = 0;
  // 65532 - 65 * 1000 = 532: the pieces take no extra room for bookkeeping.
  EXPECT_EQ(DosSubAlloc(sel_, &offset, 532), NO_ERROR);  // what is left
  EXPECT_EQ(DosSubAlloc(sel_, &offset, 1), ERROR_DOSSUB_NOMEM);
}

TEST_F(SubSegment, FreedPiecesAreReusedFirstFitAndCoalesce) {
  // 655 pieces of 100 bytes leave 32, so from here on only the holes made below can satisfy a
  // request of 100 or more.
  const std::vector<USHORT> offsets = FillWith(100);
  ASSERT_GE(offsets.size(), 10u);
  ASSERT_EQ(DosSubFree(sel_, offsets[3], 100), NO_ERROR);
  USHORT offset = 0;
  ASSERT_EQ(DosSubAlloc(sel_, &offset, 100), NO_ERROR);
  EXPECT_EQ(offset, offsets[3]);

  // Three neighbours freed in any order make one piece of their joint size.
  ASSERT_EQ(DosSubFree(sel_, offsets[5], 100), NO_ERROR);
  ASSERT_EQ(DosSubFree(sel_, offsets[7], 100), NO_ERROR);
  // 200 bytes are free but in two holes with offsets[6] between them; freeing that one joins all
  // three into 300.
  EXPECT_EQ(DosSubAlloc(sel_, &offset, 200), ERROR_DOSSUB_NOMEM);
  ASSERT_EQ(DosSubFree(sel_, offsets[6], 100), NO_ERROR);
  ASSERT_EQ(DosSubAlloc(sel_, &offset, 300), NO_ERROR);
  EXPECT_EQ(offset, offsets[5]);
}

TEST_F(SubSegment, RefusesWhatItCannotFree) {
  // Pieces are freed by offset and size, and the size has to be given again since the call takes
  // no handle.
  USHORT offset = 0;
  ASSERT_EQ(DosSubAlloc(sel_, &offset, 64), NO_ERROR);
  EXPECT_EQ(DosSubFree(sel_, offset, 64), NO_ERROR);
  EXPECT_EQ(DosSubFree(sel_, offset, 64), ERROR_DOSSUB_OVERLAP);  // freed twice
  EXPECT_EQ(DosSubFree(sel_, 65528, 64), ERROR_DOSSUB_OVERLAP);   // beyond the end
  EXPECT_EQ(DosSubAlloc(sel_, &offset, 0), ERROR_DOSSUB_BADSIZE);
  EXPECT_EQ(DosSubSet(sel_, 7, 65535), ERROR_DOSSUB_BADFLAG);
}

TEST(SegmentTest, FarPointersRoundTrip) {
  SEL sel = 0;
  // A size of 0 asks for the full 65536 bytes, which a USHORT can't hold; that is why DosSizeSeg
  // reports through a ULONG.
  ASSERT_EQ(DosAllocSeg(0, &sel, SEG_NONSHARED), NO_ERROR);
  ULONG size = 0;
  ASSERT_EQ(DosSizeSeg(sel, &size), NO_ERROR);
  EXPECT_EQ(size, 65536u);
  for (USHORT offset : {0, 1, 4096, 65535}) {
    void* p = MAKEP(sel, offset);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(SELECTOROF(p), sel);
    EXPECT_EQ(OFFSETOF(p), offset);
  }
  int local = 0;
  // An ordinary host pointer belongs to no emulated segment and gives selector 0.
  EXPECT_EQ(SELECTOROF(&local), 0);
  ASSERT_EQ(DosFreeSeg(sel), NO_ERROR);
  EXPECT_EQ(DosSizeSeg(sel, &size), ERROR_ACCESS_DENIED);
  // A freed selector gives a null pointer, not one into released memory.
  EXPECT_EQ(MAKEP(sel, 0), nullptr);
  EXPECT_EQ(DosFreeSeg(sel), ERROR_ACCESS_DENIED);
  USHORT offset = 0;
  EXPECT_EQ(DosSubAlloc(sel, &offset, 4), ERROR_DOSSUB_BADSELECTOR);
}

TEST(SegmentTest, SuballocationNeedsSetUpAndFitsTheSegment) {
  SEL sel = 0;
  ASSERT_EQ(DosAllocSeg(1000, &sel, SEG_NONSHARED), NO_ERROR);
  USHORT offset = 0;
  EXPECT_EQ(DosSubAlloc(sel, &offset, 4), ERROR_DOSSUB_BADSELECTOR);
  EXPECT_EQ(DosSubSet(sel, DOSSUB_INIT, 2000), ERROR_DOSSUB_BADSIZE);
  // Only 500 of the 1000 bytes are managed at first, so 600 don't fit until the second DosSubSet,
  // with flag 0, extends the area.
  ASSERT_EQ(DosSubSet(sel, DOSSUB_INIT, 500), NO_ERROR);
  EXPECT_EQ(DosSubAlloc(sel, &offset, 600), ERROR_DOSSUB_NOMEM);
  ASSERT_EQ(DosSubSet(sel, 0, 1000), NO_ERROR);  // grows the managed area
  EXPECT_EQ(DosSubAlloc(sel, &offset, 600), NO_ERROR);
  DosFreeSeg(sel);
}

}  // namespace
