// The block heap on its segments, and the ends of the program it can lead to.
#include "support/block_heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pm/dos.h"
#include "support/segment_table.h"

namespace {

USHORT SizeWord(const void* block) {
  USHORT size;
  std::memcpy(&size, static_cast<const BYTE*>(block) - 2, 2);
  return size;
}

// Each test starts with the heap of a fresh run.  Segments of earlier tests
// stay allocated, as they would until the process ends.
class BlockHeap : public testing::Test {
 protected:
  void SetUp() override { segmentTable = SegmentTable{}; }
};

using BlockHeapDeathTest = BlockHeap;

// Reports the table's size as the child process ends.
void PrintSegmentCount() { std::fprintf(stderr, "segments=%d\n", segmentTable.count); }

TEST_F(BlockHeap, FirstAllocationCreatesOneSegmentAndLaterOnesShareIt) {
  void* a = MemAlloc(100);
  ASSERT_EQ(segmentTable.count, 1);
  void* b = MemAlloc(200);
  EXPECT_EQ(segmentTable.count, 1);
  EXPECT_EQ(SELECTOROF(a), segmentTable.selectors[0]);
  EXPECT_EQ(SELECTOROF(b), segmentTable.selectors[0]);
  EXPECT_EQ(SizeWord(a), 100);
  EXPECT_EQ(SizeWord(b), 200);
  std::memset(a, 0xAA, 100);  // the blocks do not overlap
  std::memset(b, 0x55, 200);
  EXPECT_EQ(static_cast<BYTE*>(a)[99], 0xAA);
  MemFree(a, 100);
  MemFree(b, 0);
}

TEST_F(BlockHeap, FullSegmentAddsASecondAndTheFirstIsStillTriedFirst) {
  std::vector<void*> blocks;
  while (segmentTable.count < 2) blocks.push_back(MemAlloc(1000));
  const SEL first = segmentTable.selectors[0];
  const SEL second = segmentTable.selectors[1];
  EXPECT_NE(first, second);
  EXPECT_EQ(SELECTOROF(blocks.back()), second);
  EXPECT_EQ(SELECTOROF(blocks.front()), first);
  MemFree(blocks.front(), 1000);
  void* again = MemAlloc(1000);
  EXPECT_EQ(SELECTOROF(again), first);
  EXPECT_EQ(segmentTable.count, 2);
}

TEST_F(BlockHeap, ZeroSizedBlockHasSizeWordZero) {
  void* p = MemAlloc(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(SizeWord(p), 0);
  MemFree(p, 0);
}

TEST_F(BlockHeap, FreeingNullDoesNothing) {
  MemFree(nullptr, 0);
  MemFree(nullptr, 12);  // not even with no segment at all
  EXPECT_EQ(segmentTable.count, 0);
}

TEST_F(BlockHeapDeathTest, WrongExpectedSizeIsFatal) {
  void* p = MemAlloc(4);
  EXPECT_EXIT(MemFree(p, 5), testing::ExitedWithCode(1), "");
  MemFree(p, 4);  // the right size is accepted
}

TEST_F(BlockHeapDeathTest, FreeBeforeAnySegmentIsFatal) {
  alignas(4) BYTE fake[8] = {4, 0};
  EXPECT_EXIT(MemFree(fake + 2, 0), testing::ExitedWithCode(1), "");
}

TEST_F(BlockHeapDeathTest, EleventhSegmentIsNeverCreated) {
  // 65533 bytes plus the size word never fit a segment beside the
  // suballocator's own bookkeeping, so every segment answers "no room".
  EXPECT_EXIT(
      {
        std::atexit(PrintSegmentCount);
        MemAlloc(kMaxBlockSize);
      },
      testing::ExitedWithCode(1), "segments=10\n");
}

TEST_F(BlockHeapDeathTest, TenFullSegmentsEndTheProgram) {
  EXPECT_EXIT(
      {
        std::atexit(PrintSegmentCount);
        for (;;) MemAlloc(30000);
      },
      testing::ExitedWithCode(1), "segments=10\n");
}

TEST_F(BlockHeapDeathTest, SizesBeyondTheLargestBlockAreFatal) {
  EXPECT_EXIT(MemAlloc(65534), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(MemAlloc(65535), testing::ExitedWithCode(1), "");
}

}  // namespace
