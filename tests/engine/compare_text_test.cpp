/*
 * Checks the exact wording of the comparison's messages: the place and length of a run, the totals
 * for a pair of files, and the progress line.
 */
#include "engine/compare_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CompareText, NamesTheRunInHexAndDecimal) {
  EXPECT_EQ(DescribeRun({0x1000, 1}), "difference at 0x1000 (#4096), 1 byte");
  EXPECT_EQ(DescribeRun({0, 17}), "difference at 0x0 (#0), 17 bytes");
  // The offset is 2^36, so a value wider than 32 bits must come out whole in both notations.
  EXPECT_EQ(DescribeRun({0x10'0000'0000, 2}), "difference at 0x1000000000 (#68719476736), 2 bytes");
}

TEST(CompareText, CountsTheWholePair) {
  struct Case {
    DifferenceCounts counts;
    PairSizes sizes;
    const char* text;
  };
  const Case cases[] = {
      {{3, 17}, {10, 12}, "3 runs, 17 bytes differ; the files are 10 and 12 bytes long"},
      {{1, 1}, {8192, 8192}, "1 run, 1 byte differ; both files are 8192 bytes long"},
      {{0, 0}, {5, 5}, "the files are equal (5 bytes)"},
      {{0, 0}, {1, 1}, "the files are equal (1 byte)"},
      {{1, 12}, {0, 12}, "1 run, 12 bytes differ; the files are 0 and 12 bytes long"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeCounts(c.counts, c.sizes), c.text);
}

TEST(CompareText, ProgressGivesTheShareDone) {
  EXPECT_EQ(DescribeCompareProgress(uint64_t{1} << 30, uint64_t{4} << 30), "Comparing: 25.0% of 4.0 GiB   (Esc cancels)");
  // Zero of zero bytes counts as done and reads 100.0%, rather than a share of a zero total.
  EXPECT_EQ(DescribeCompareProgress(0, 0), "Comparing: 100.0% of 0.0 GiB   (Esc cancels)");
}

}  // namespace
