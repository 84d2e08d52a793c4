/*
 * Both system calls repeat under the retry rule. A selector enters the table only after DosSubSet,
 * and the check for a full table comes first, so no segment is allocated without a slot.
 */
#include "support/segment_table.h"

#include "pm/dos.h"
#include "support/fatal_stop.h"
#include "support/retry.h"

SegmentTable segmentTable;

SEL AllocSegment(USHORT size) {
  SEL sel = 0;
  USHORT rc;
  do rc = DosAllocSeg(size, &sel, SEG_NONSHARED);
  while (RetryAfterError(rc));
  if (rc != NO_ERROR) FatalStop();
  return sel;
}

SEL AddSubSegment(USHORT size) {
  if (segmentTable.count >= kMaxSegments) FatalStop();
  const SEL sel = AllocSegment(size);
  USHORT rc;
  do rc = DosSubSet(sel, DOSSUB_INIT, size);
  while (RetryAfterError(rc));
  segmentTable.selectors[segmentTable.count++] = sel;
  return sel;
}
