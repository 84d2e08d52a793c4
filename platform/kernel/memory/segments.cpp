/*
 * Backs 16-bit selectors with page-aligned host mappings and answers the Dos memory calls and the
 * far-pointer helpers from one process-wide table. A segment is created, handed to the table,
 * which then owns it, and reached by its selector until removal unmaps it. A second index, by base
 * address, leads from a host pointer back to the selector, so slots and index must change
 * together. The suballocation calls find the segment the same way and pass on to the heap inside
 * it, which DosSubSet must have set up first.
 */
#include "platform/kernel/memory/segments.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/kernel/kernel_trace.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

// Selectors look like local-descriptor-table selectors of the original
// machine: an index in the upper 13 bits and the low three bits set.
constexpr size_t kSelectorCount = 8192;
// Index 1 gives selector 15 and index 8191 gives 65535, so the whole table fits in 16 bits and no
// valid selector is 0.
constexpr SEL SelectorOf(size_t index) { return static_cast<SEL>((index << 3) | 7); }
constexpr size_t IndexOf(SEL sel) { return sel >> 3; }

struct SegmentTable {
  std::vector<std::unique_ptr<Segment>> slots = std::vector<std::unique_ptr<Segment>>(kSelectorCount);
  std::map<uintptr_t, SEL> byAddress;  // base address -> selector
  // Starts at 1 and wraps to 1, so slot 0 stays empty and at most 8191 segments live at once.
  size_t next = 1;                     // handed out round-robin, so a freed selector stays stale a while
};

SegmentTable& Table() {
  static SegmentTable table;
  return table;
}

size_t PageSize() {
  static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

}  // namespace

std::unique_ptr<Segment> Segment::Create(size_t size) {
  const size_t page = PageSize();
  // Whole pages are mapped while the exact size is kept apart: with 4096-byte pages, 5000 bytes
  // map 8192. A size of 0 still takes a page, since mmap refuses a length of zero.
  const size_t mapped = size == 0 ? page : (size + page - 1) / page * page;
  void* p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  return std::unique_ptr<Segment>(new Segment(static_cast<BYTE*>(p), size, mapped));
}

// Host pointers into the segment, such as those from MAKEP, are dead from here on.
Segment::~Segment() { munmap(base_, mapped_); }

bool Segment::Contains(const void* p) const {
  const auto* b = static_cast<const BYTE*>(p);
  // Tested against the mapping, not the usable size, so a pointer into the padding of the last
  // page still belongs to this segment.
  return b >= base_ && b < base_ + mapped_;
}

// Must come after the contents are copied in, because the pages then refuse writes. The flag makes
// DosSubSet turn the segment down.
void Segment::MakeReadOnly() {
  mprotect(base_, mapped_, PROT_READ);
  readOnly_ = true;
}

// Takes ownership in any case: when no slot is free, the segment is unmapped as the parameter goes
// away.
SEL AddSegment(std::unique_ptr<Segment> segment) {
  SegmentTable& table = Table();
  for (size_t tried = 1; tried < kSelectorCount; ++tried) {
    const size_t index = table.next;
    table.next = table.next + 1 < kSelectorCount ? table.next + 1 : 1;
    if (table.slots[index]) continue;
    const SEL sel = SelectorOf(index);
    // The base is read before the move below, which leaves the pointer null.
    table.byAddress.emplace(reinterpret_cast<uintptr_t>(segment->base()), sel);
    table.slots[index] = std::move(segment);
    return sel;
  }
  return 0;
}

Segment* FindSegment(SEL sel) {
  SegmentTable& table = Table();
  const size_t index = IndexOf(sel);
  // Rejects values that SelectorOf cannot produce; an empty slot, as after a release, also ends as
  // nullptr.
  if ((sel & 7) != 7 || index == 0 || index >= kSelectorCount) return nullptr;
  return table.slots[index].get();
}

bool RemoveSegment(SEL sel) {
  Segment* segment = FindSegment(sel);
  if (segment == nullptr) return false;
  SegmentTable& table = Table();
  // The address entry goes first, while the segment still exists to tell its base.
  table.byAddress.erase(reinterpret_cast<uintptr_t>(segment->base()));
  table.slots[IndexOf(sel)].reset();
  return true;
}

namespace {

const std::pair<SEL, Segment*> SegmentContaining(const void* p) {
  SegmentTable& table = Table();
  // Finds the first base above p, then steps back to the last one at or below it. With bases
  // 0x10000 and 0x50000, p = 0x10800 stops at 0x50000 and steps back to 0x10000; Contains then
  // rules out a pointer in the gap between mappings.
  auto it = table.byAddress.upper_bound(reinterpret_cast<uintptr_t>(p));
  if (it == table.byAddress.begin()) return {0, nullptr};
  --it;
  Segment* segment = FindSegment(it->second);
  if (segment == nullptr || !segment->Contains(p)) return {0, nullptr};
  return {it->second, segment};
}

}  // namespace

}  // namespace vexlor::kernel

using vexlor::kernel::FindSegment;
using vexlor::kernel::Segment;

static USHORT AllocSegCall(USHORT usSize, PSEL psel, USHORT /*fsAlloc*/) {
  if (psel == nullptr) return ERROR_INVALID_PARAMETER;
  // A size of 0 asks for a whole 65536-byte segment.
  auto segment = Segment::Create(usSize == 0 ? 65536 : usSize);
  if (!segment) return ERROR_NOT_ENOUGH_MEMORY;
  const SEL sel = vexlor::kernel::AddSegment(std::move(segment));
  if (sel == 0) return ERROR_NOT_ENOUGH_MEMORY;
  *psel = sel;
  return NO_ERROR;
}

// The work is done while the arguments of Traced are evaluated, so it happens whether or not the
// channel is on.
USHORT DosAllocSeg(USHORT usSize, PSEL psel, USHORT fsAlloc) {
  return vexlor::kernel::Traced("DosAllocSeg", AllocSegCall(usSize, psel, fsAlloc), usSize, psel, fsAlloc);
}

static USHORT FreeSegCall(SEL sel) {
  return vexlor::kernel::RemoveSegment(sel) ? NO_ERROR : ERROR_ACCESS_DENIED;
}

USHORT DosFreeSeg(SEL sel) {
  return vexlor::kernel::Traced("DosFreeSeg", FreeSegCall(sel), sel);
}

static USHORT SizeSegCall(SEL sel, PULONG pulSize) {
  const Segment* segment = FindSegment(sel);
  if (segment == nullptr) return ERROR_ACCESS_DENIED;
  // A null pulSize is accepted and merely checks the selector.
  if (pulSize != nullptr) *pulSize = static_cast<ULONG>(segment->size());
  return NO_ERROR;
}

USHORT DosSizeSeg(SEL sel, PULONG pulSize) {
  return vexlor::kernel::Traced("DosSizeSeg", SizeSegCall(sel, pulSize), sel, pulSize);
}

static USHORT SubSetCall(SEL sel, USHORT fFlags, USHORT usSize) {
  Segment* segment = FindSegment(sel);
  if (segment == nullptr || segment->readOnly()) return ERROR_DOSSUB_BADSELECTOR;
  // As in DosAllocSeg, 0 stands for 65536, so on a segment of 4096 bytes it fails with
  // ERROR_DOSSUB_BADSIZE.
  const uint32_t size = usSize == 0 ? 65536u : usSize;
  if (size > segment->size() || size < vexlor::kernel::Suballocator::kGranule) return ERROR_DOSSUB_BADSIZE;
  if (fFlags == DOSSUB_INIT) {
    // Replaces a heap that is already there, which forgets the pieces handed out from it.
    segment->heap.emplace(size);
    return NO_ERROR;
  }
  if (fFlags == 0) {
    if (!segment->heap) return ERROR_DOSSUB_BADSELECTOR;
    return segment->heap->Grow(size);
  }
  return ERROR_DOSSUB_BADFLAG;
}

USHORT DosSubSet(SEL sel, USHORT fFlags, USHORT usSize) {
  return vexlor::kernel::Traced("DosSubSet", SubSetCall(sel, fFlags, usSize), sel, fFlags, usSize);
}

static USHORT SubAllocCall(SEL sel, PUSHORT pusOffset, USHORT usSize) {
  Segment* segment = FindSegment(sel);
  if (segment == nullptr || !segment->heap) return ERROR_DOSSUB_BADSELECTOR;
  if (pusOffset == nullptr) return ERROR_INVALID_PARAMETER;
  return segment->heap->Allocate(usSize, pusOffset);
}

USHORT DosSubAlloc(SEL sel, PUSHORT pusOffset, USHORT usSize) {
  return vexlor::kernel::Traced("DosSubAlloc", SubAllocCall(sel, pusOffset, usSize), sel, pusOffset, usSize);
}

static USHORT SubFreeCall(SEL sel, USHORT offBlock, USHORT cbBlock) {
  Segment* segment = FindSegment(sel);
  if (segment == nullptr || !segment->heap) return ERROR_DOSSUB_BADSELECTOR;
  // The caller must repeat the size it asked for, as the heap keeps no record of used pieces.
  return segment->heap->Free(offBlock, cbBlock);
}

USHORT DosSubFree(SEL sel, USHORT offBlock, USHORT cbBlock) {
  return vexlor::kernel::Traced("DosSubFree", SubFreeCall(sel, offBlock, cbBlock), sel, offBlock, cbBlock);
}

PVOID MAKEP(SEL sel, USHORT off) {
  const Segment* segment = FindSegment(sel);
  return segment == nullptr ? nullptr : segment->base() + off;
}

// Gives 0 for a pointer outside the emulated segments.
SEL SELECTOROF(const void* p) { return vexlor::kernel::SegmentContaining(p).first; }

USHORT OFFSETOF(const void* p) {
  const auto [sel, segment] = vexlor::kernel::SegmentContaining(p);
  // 0 is also the offset of a segment's first byte, so SELECTOROF is what tells the two cases
  // apart.
  if (segment == nullptr) return 0;
  return static_cast<USHORT>(static_cast<const BYTE*>(p) - segment->base());
}
