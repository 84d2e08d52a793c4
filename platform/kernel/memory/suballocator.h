// The free-space keeper of one suballocated segment: first fit, and freed
// pieces coalesce with their free neighbours.  Offsets and sizes are those
// of the caller's far pointers; sizes are rounded up to the granule, the
// same way on allocation and on release.
#pragma once

#include <cstdint>
#include <map>

#include "pm/types.h"

namespace vexlor::kernel {

class Suballocator {
 public:
  static constexpr uint32_t kGranule = 4;

  explicit Suballocator(uint32_t size);

  // ERROR_DOSSUB_NOMEM when no free piece is large enough.
  USHORT Allocate(uint32_t size, USHORT* offset);
  // ERROR_DOSSUB_OVERLAP when the piece is (partly) free already or lies
  // outside the managed area.
  USHORT Free(uint32_t offset, uint32_t size);
  // Adds the space between the old and the new size to the free space.
  USHORT Grow(uint32_t newSize);

  uint32_t size() const { return limit_; }
  uint32_t FreeBytes() const;

 private:
  static uint32_t Round(uint32_t size) { return (size + kGranule - 1) / kGranule * kGranule; }
  void InsertFree(uint32_t offset, uint32_t length);

  uint32_t limit_;                    // managed bytes, a multiple of the granule
  std::map<uint32_t, uint32_t> free_;  // offset -> length, disjoint, never adjacent
};

}  // namespace vexlor::kernel
