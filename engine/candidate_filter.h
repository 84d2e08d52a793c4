// The first pass of a search: the starts at which two chosen bytes of the
// pattern are in place, looked at 64 starts at a time with the widest
// vector instructions the processor has (AVX2, else SSE2).  On most files
// few starts pass; each that does is then compared whole.
#pragma once

#include <cstddef>
#include <cstdint>

struct CandidateFilter {
  // A byte b is in place at offset[i] from a start when
  // (b & mask[i]) == value[i].  Both may name the same offset.
  size_t offset[2] = {0, 0};
  uint8_t mask[2] = {0xFF, 0xFF};
  uint8_t value[2] = {0, 0};
};

// A group of starts that holds candidates: bit i of `bits` stands for the
// start base + i.
struct CandidateGroup {
  size_t base = 0;
  uint64_t bits = 0;
};

// Looking upward from `from`, the first group of starts in [from, last]
// that holds a candidate (every bit within the range); false when there is
// none.  data holds every byte start + offset[i] of those starts.
bool NextCandidates(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last, CandidateGroup& out);
// Looking downward from `last`, the same for the last such group.
bool PreviousCandidates(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                        CandidateGroup& out);
