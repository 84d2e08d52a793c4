// The status line's words for a comparison of two files: the run the
// cursor was put on, the whole pair's counts and the scan's progress.
#pragma once

#include <cstdint>
#include <string>

#include "engine/byte_compare.h"
#include "engine/pair_scan.h"

// "difference at 0x1000 (#4096), 1 byte".
std::string DescribeRun(const DifferenceRun& run);
// "3 runs, 17 bytes differ; the files are 10 and 12 bytes long", or
// "the files are equal (10 bytes)".
std::string DescribeCounts(const DifferenceCounts& counts, const PairSizes& sizes);
// "Comparing: 3.1% of 64.0 GiB   (Esc cancels)".
std::string DescribeCompareProgress(uint64_t done, uint64_t total);
