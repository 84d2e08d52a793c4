// Emulated segments: blocks of host memory named by 16-bit selectors, so
// that far pointers (selector and offset) work as the program expects.
// Each segment is its own anonymous mapping; a resource segment is made
// read-only after it is filled.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/kernel/memory/suballocator.h"
#include "pm/types.h"

namespace vexlor::kernel {

class Segment {
 public:
  // A zero-filled, writable segment of `size` bytes; nullptr when the host
  // has no memory for it.
  static std::unique_ptr<Segment> Create(size_t size);
  ~Segment();
  Segment(const Segment&) = delete;
  Segment& operator=(const Segment&) = delete;

  BYTE* base() const { return base_; }
  size_t size() const { return size_; }
  bool Contains(const void* p) const;
  void MakeReadOnly();
  bool readOnly() const { return readOnly_; }

  // Set up by DosSubSet; empty until then.
  std::optional<Suballocator> heap;

 private:
  Segment(BYTE* base, size_t size, size_t mapped) : base_(base), size_(size), mapped_(mapped) {}
  BYTE* base_;
  size_t size_;    // the bytes the program may use, as DosSizeSeg reports
  size_t mapped_;  // the mapping, whole pages, at least one
  bool readOnly_ = false;
};

// The selector table.  AddSegment returns 0 when every selector is taken.
SEL AddSegment(std::unique_ptr<Segment> segment);
Segment* FindSegment(SEL sel);
bool RemoveSegment(SEL sel);

}  // namespace vexlor::kernel
