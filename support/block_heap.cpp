/*
 * Hands out blocks from the segments in segmentTable and grows the table when they are full.
 * MemAlloc stores the requested size in front of the block, and MemFree reads it back to find the
 * piece's start and length, so it must get exactly the pointer MemAlloc returned.
 */
#include "support/block_heap.h"

#include <cstring>

#include "pm/dos.h"
#include "support/fatal_stop.h"
#include "support/retry.h"
#include "support/segment_table.h"

namespace {

constexpr USHORT kSizeWord = sizeof(USHORT);

USHORT ReadSizeWord(const void* block) {
  USHORT size;
  std::memcpy(&size, static_cast<const BYTE*>(block) - kSizeWord, kSizeWord);
  return size;
}

// Tries every segment, oldest first.  Returns the block, or nullptr with
// *last holding the answer of the last segment tried.
void* TrySegments(USHORT n, USHORT* last) {
  const USHORT need = static_cast<USHORT>(n + kSizeWord);
  for (USHORT i = 0; i < segmentTable.count; ++i) {
    const SEL sel = segmentTable.selectors[i];
    USHORT offset = 0;
    *last = DosSubAlloc(sel, &offset, need);
    if (*last == NO_ERROR) {
      BYTE* piece = static_cast<BYTE*>(MAKEP(sel, offset));
      std::memcpy(piece, &n, kSizeWord);
      return piece + kSizeWord;
    }
  }
  return nullptr;
}

}  // namespace

void* MemAlloc(USHORT n) {
  if (n > kMaxBlockSize) FatalStop();
  for (;;) {
    // With no segments yet, TrySegments leaves this value alone, so the first request goes on to
    // add one; an answer other than lack of room is fatal.
    USHORT last = ERROR_DOSSUB_NOMEM;
    if (void* block = TrySegments(n, &last)) return block;
    if (last != ERROR_DOSSUB_NOMEM) FatalStop();
    AddSubSegment(kSegmentSize);
  }
}

void MemFree(void* p, USHORT expected) {
  if (p == nullptr) return;
  const USHORT size = ReadSizeWord(p);
  if (segmentTable.count == 0) FatalStop();
  if (expected != 0 && expected != size) FatalStop();
  const SEL sel = SELECTOROF(p);
  const USHORT offset = static_cast<USHORT>(OFFSETOF(p) - kSizeWord);
  USHORT rc;
  // The piece includes the size word: a block of 10 bytes is freed as 12, starting 2 before p.
  do rc = DosSubFree(sel, offset, static_cast<USHORT>(size + kSizeWord));
  while (RetryAfterError(rc));
}
