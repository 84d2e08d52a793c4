// The block heap: small blocks suballocated from the segments of
// segmentTable.  A 16-bit word with the requested size lies in front of each
// block.  Nothing here fails to its caller: what cannot be done ends the
// program through FatalStop.
#pragma once

#include "pm/types.h"

// The largest block: n + 2 must fit a 16-bit piece size.  Larger requests
// end in FatalStop.
inline constexpr USHORT kMaxBlockSize = 65533;

// The largest block that a segment of its own always holds: the segment's
// 65535 bytes are managed in 4-byte pieces (65532), less the size word.
// A larger block (up to kMaxBlockSize) is asked for in vain: segments are
// added until the table is full, which ends in FatalStop.
inline constexpr USHORT kLargestFittingBlock = 65530;

// A block of n bytes, not cleared, from the oldest segment with room.
void* MemAlloc(USHORT n);

// Gives a block back.  nullptr does nothing; a non-zero expected size that
// differs from the block's size word is an internal error.
void MemFree(void* p, USHORT expected);
