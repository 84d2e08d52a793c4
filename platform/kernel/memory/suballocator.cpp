/*
 * Hands out and takes back pieces of a range of offsets without touching the memory behind them.
 * Just the free pieces are recorded, ordered by offset; whatever the map lacks is in use. Free and
 * Grow both return space through InsertFree, which keeps neighbours merged.
 */
#include "platform/kernel/memory/suballocator.h"

#include <iterator>

#include "pm/dos.h"

namespace vexlor::kernel {

// Rounded down, so a size of 10 manages 8 bytes.
Suballocator::Suballocator(uint32_t size) : limit_(size / kGranule * kGranule) {
  if (limit_ > 0) free_.emplace(0, limit_);
}

USHORT Suballocator::Allocate(uint32_t size, USHORT* offset) {
  if (size == 0) return ERROR_DOSSUB_BADSIZE;
  const uint32_t need = Round(size);
  for (auto it = free_.begin(); it != free_.end(); ++it) {
    if (it->second < need) continue;
    const uint32_t start = it->first;
    const uint32_t rest = it->second - need;
    free_.erase(it);
    // The tail stays free: taking 12 from a piece of 100 at 0 leaves 88 at 12. It needs no
    // merging, as the old piece touched no other.
    if (rest > 0) free_.emplace(start + need, rest);
    *offset = static_cast<USHORT>(start);
    return NO_ERROR;
  }
  return ERROR_DOSSUB_NOMEM;
}

USHORT Suballocator::Free(uint32_t offset, uint32_t size) {
  if (size == 0) return ERROR_DOSSUB_BADSIZE;
  const uint32_t length = Round(size);
  if (offset % kGranule != 0 || offset + length > limit_) return ERROR_DOSSUB_OVERLAP;
  // The piece must not meet any free piece.
  auto next = free_.lower_bound(offset);
  if (next != free_.end() && next->first < offset + length) return ERROR_DOSSUB_OVERLAP;
  if (next != free_.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second > offset) return ERROR_DOSSUB_OVERLAP;
  }
  InsertFree(offset, length);
  return NO_ERROR;
}

USHORT Suballocator::Grow(uint32_t newSize) {
  const uint32_t newLimit = newSize / kGranule * kGranule;
  if (newLimit < limit_) return ERROR_DOSSUB_BADSIZE;
  if (newLimit > limit_) {
    const uint32_t oldLimit = limit_;
    limit_ = newLimit;
    // Merges with a free piece that ended at the old limit.
    InsertFree(oldLimit, newLimit - oldLimit);
  }
  return NO_ERROR;
}

uint32_t Suballocator::FreeBytes() const {
  uint32_t total = 0;
  for (const auto& [offset, length] : free_) total += length;
  return total;
}

void Suballocator::InsertFree(uint32_t offset, uint32_t length) {
  auto next = free_.lower_bound(offset);
  // The following piece is absorbed first, so that one release can join both sides: with 8 free at
  // 0 and 4 at 12, returning 4 at 8 leaves 16 at 0.
  if (next != free_.end() && next->first == offset + length) {
    length += next->second;
    next = free_.erase(next);
  }
  if (next != free_.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second == offset) {
      prev->second += length;
      return;
    }
  }
  free_.emplace(offset, length);
}

}  // namespace vexlor::kernel
