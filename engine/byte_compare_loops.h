// The loops of the byte comparison, written once for every instruction
// set: `Masks::Of(a, b)` answers the bytes of a[0..63] and b[0..63] that
// differ, as bits (bit i for byte i).  A stretch shorter than 64 bytes is
// looked at byte by byte.  Each instruction set's file instantiates the
// loops with a type of its own, so no instantiation is shared between
// files built with different instructions.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/byte_compare.h"

// Everything here has internal linkage (an unnamed namespace): a copy
// built for AVX2 must never stand in for the baseline's.
namespace compare_loops {
namespace {

inline uint64_t ByteMask(const uint8_t* a, const uint8_t* b, size_t n) {
  uint64_t bits = 0;
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) bits |= uint64_t{1} << i;
  return bits;
}

// A byte loop, for a processor without vector instructions we know.
struct ByteMasks {
  static uint64_t Of(const uint8_t* a, const uint8_t* b) { return ByteMask(a, b, 64); }
};

// The first set bit of `want(mask)` over the stretch, `want` flipping the
// mask for agreements.
template <class Masks, bool kDifference>
size_t First(const uint8_t* a, const uint8_t* b, size_t n) {
  size_t i = 0;
  for (; n - i >= 64; i += 64) {
    const uint64_t m = kDifference ? Masks::Of(a + i, b + i) : ~Masks::Of(a + i, b + i);
    if (m != 0) return i + static_cast<size_t>(std::countr_zero(m));
  }
  const size_t rest = n - i;
  if (rest == 0) return n;
  const uint64_t all = (uint64_t{1} << rest) - 1;
  const uint64_t m = (kDifference ? ByteMask(a + i, b + i, rest) : ~ByteMask(a + i, b + i, rest)) & all;
  return m != 0 ? i + static_cast<size_t>(std::countr_zero(m)) : n;
}

template <class Masks, bool kDifference>
size_t LastEnd(const uint8_t* a, const uint8_t* b, size_t n) {
  size_t end = n;
  for (; end >= 64; end -= 64) {
    const uint64_t m = kDifference ? Masks::Of(a + end - 64, b + end - 64) : ~Masks::Of(a + end - 64, b + end - 64);
    if (m != 0) return end - static_cast<size_t>(std::countl_zero(m));
  }
  if (end == 0) return 0;
  const uint64_t all = (uint64_t{1} << end) - 1;
  const uint64_t m = (kDifference ? ByteMask(a, b, end) : ~ByteMask(a, b, end)) & all;
  return m != 0 ? static_cast<size_t>(64 - std::countl_zero(m)) : 0;
}

// A run starts at each differing byte whose predecessor agreed.
inline void CountMask(uint64_t m, unsigned width, DifferenceCounts& counts, bool& inRun) {
  const uint64_t before = (m << 1) | (inRun ? 1 : 0);
  counts.bytes += static_cast<uint64_t>(std::popcount(m));
  counts.runs += static_cast<uint64_t>(std::popcount(m & ~before));
  inRun = (m >> (width - 1)) & 1;
}

template <class Masks>
DifferenceCounts Count(const uint8_t* a, const uint8_t* b, size_t n, bool& inRun) {
  DifferenceCounts counts;
  size_t i = 0;
  for (; n - i >= 64; i += 64) {
    const uint64_t m = Masks::Of(a + i, b + i);
    // A stretch of agreeing bytes (the common case) costs the compare alone.
    if (m == 0) {
      inRun = false;
      continue;
    }
    CountMask(m, 64, counts, inRun);
  }
  if (const size_t rest = n - i; rest > 0) CountMask(ByteMask(a + i, b + i, rest), static_cast<unsigned>(rest), counts, inRun);
  return counts;
}

// The table of one instruction set's loops.
template <class Masks>
constexpr CompareLoops LoopsOf() {
  return CompareLoops{&First<Masks, true>, &First<Masks, false>, &LastEnd<Masks, true>, &LastEnd<Masks, false>,
                      &Count<Masks>};
}

}  // namespace
}  // namespace compare_loops

// The loops with AVX2 (byte_compare_avx2.cpp, built for AVX2), for a
// processor that has it.
extern const CompareLoops kAvx2CompareLoops;
