// The segments that the block heap carves its blocks from: at most ten,
// kept in order of creation and never given back before the process ends.
#pragma once

#include "pm/types.h"

inline constexpr USHORT kMaxSegments = 10;
inline constexpr USHORT kSegmentSize = 65535;

struct SegmentTable {
  SEL selectors[kMaxSegments] = {};
  USHORT count = 0;
};

extern SegmentTable segmentTable;

// A new segment of size bytes: DosAllocSeg under the retry rule.  An error
// the system advises ignoring leaves no segment, which ends in FatalStop.
SEL AllocSegment(USHORT size);

// Allocates and prepares one segment for suballocation and appends it to the
// table; FatalStop when the table is full.  Returns the selector.
SEL AddSubSegment(USHORT size);
