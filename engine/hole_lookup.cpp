#include "engine/hole_lookup.h"

#include <algorithm>

namespace {

// The finder's answer at `offset`, or data to the end when it has none or
// gives no stretch at all (an offset past the file's end).
SourceExtent ExtentOf(const ExtentFinder& extents, uint64_t offset) {
  if (!extents) return {offset, UINT64_MAX, false};
  const SourceExtent e = extents(offset);
  if (e.first != offset || e.end <= offset) return {offset, UINT64_MAX, false};
  return e;
}

// The extent that holds the byte at `top`, walked to from `from`.
SourceExtent Holding(const ExtentFinder& extents, uint64_t from, uint64_t top) {
  SourceExtent e = ExtentOf(extents, from);
  while (e.end <= top) e = ExtentOf(extents, e.end);
  return e;
}

}  // namespace

uint64_t HoleEndAt(const ExtentFinder& extents, uint64_t offset) {
  const SourceExtent e = ExtentOf(extents, offset);
  return e.hole ? e.end : offset;
}

uint64_t HoleStartBelow(const ExtentFinder& extents, uint64_t top, uint64_t floor, uint64_t window) {
  if (!extents || top < floor) return top + 1;
  for (uint64_t w = std::max<uint64_t>(window, 1);; w = w > UINT64_MAX / 2 ? UINT64_MAX : 2 * w) {
    const uint64_t from = top - floor >= w ? top + 1 - w : floor;
    const SourceExtent holding = Holding(extents, from, top);
    if (!holding.hole) return top + 1;
    // A hole that starts after `from` starts there; one that holds `from`
    // may reach further down.
    if (holding.first > from || from == floor) return holding.first;
  }
}

uint64_t NextHoleStart(const ExtentFinder& extents, uint64_t from, uint64_t end, uint64_t worth) {
  if (!extents) return end;
  for (uint64_t at = from; at < end;) {
    const SourceExtent e = ExtentOf(extents, at);
    if (e.hole && e.first > from && e.end - e.first >= worth) return e.first;
    at = e.end;
  }
  return end;
}

uint64_t LastHoleEnd(const ExtentFinder& extents, uint64_t from, uint64_t end, uint64_t worth) {
  if (!extents) return from;
  uint64_t found = from;
  for (uint64_t at = from; at < end;) {
    const SourceExtent e = ExtentOf(extents, at);
    if (e.hole && e.end < end && e.end - e.first >= worth) found = e.end;
    at = e.end;
  }
  return found;
}
