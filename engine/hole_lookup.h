// Questions about the holes of a file, answered from its extents without
// reading a byte: what a long pass through the file (the search, the
// comparison) needs to treat a hole's zeros at once instead of reading and
// looking at them.  The file system answers forward only (from an offset
// on), so the way down to a hole's start is found by asking from ever
// lower offsets.
#pragma once

#include <cstdint>

#include "engine/file_extent.h"

// The end of the hole that holds `offset`: `offset` itself when the byte
// there is data (or the finder is empty).
uint64_t HoleEndAt(const ExtentFinder& extents, uint64_t offset);

// The lowest offset L >= floor such that every byte of [L, top] lies in
// one hole; top + 1 when the byte at top is data.  `window` is the first
// distance below top asked about; it doubles until the hole's start is
// found.
uint64_t HoleStartBelow(const ExtentFinder& extents, uint64_t top, uint64_t floor, uint64_t window);

// Where a pass from `from` up to `end` had best stop to treat a hole at
// once: the start of the first hole of at least `worth` bytes that begins
// after `from` and before `end`; `end` when there is none.  A hole that
// holds `from` itself does not count.
uint64_t NextHoleStart(const ExtentFinder& extents, uint64_t from, uint64_t end, uint64_t worth);

// The same downward for a pass over [from, end): the end of the last hole
// of at least `worth` bytes that ends after `from` and before `end`;
// `from` when there is none.  A hole that holds the byte at end - 1 does
// not count.
uint64_t LastHoleEnd(const ExtentFinder& extents, uint64_t from, uint64_t end, uint64_t worth);
