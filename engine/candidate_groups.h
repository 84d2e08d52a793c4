// The loops of the candidate filter, written once for every instruction
// set: `Groups` is constructed from the filter and answers Bits(p), the
// candidates among the 64 starts p[0..63] as bits.  A range too short for
// a whole group is looked at start by start (ScalarBits).  Each instruction
// set's file instantiates the loops with a type of its own, so no
// instantiation is shared between files built with different instructions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/candidate_filter.h"

// The loops with AVX2 (candidate_filter_avx2.cpp, the one file built for
// AVX2) and with AVX-512 (candidate_filter_avx512.cpp, likewise), for a
// processor that has them.
bool NextCandidatesAvx2(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                        CandidateGroup& out);
bool PreviousCandidatesAvx2(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                            CandidateGroup& out);
bool NextCandidatesAvx512(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                          CandidateGroup& out);
bool PreviousCandidatesAvx512(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                              CandidateGroup& out);

// The loops with the instructions every processor of its kind has (SSE2 on
// x86), which the filter calls where there is no AVX2.
bool NextCandidatesBaseline(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                            CandidateGroup& out);
bool PreviousCandidatesBaseline(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                                CandidateGroup& out);
// Whether the processor has AVX2; AVX-512 with its byte instructions (BW).
bool HasAvx2();
bool HasAvx512();

// The candidates among the `count` (at most 64) starts from p, as bits.
uint64_t ScalarBits(const CandidateFilter& f, const uint8_t* p, size_t count);

// Two groups a round while 128 starts are left (one test of both for the
// common case of none), then one group a round, then start by start.  The
// range's end is never passed: a round that ends on it ends the search.
template <class Groups>
bool NextCandidateGroup(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                        CandidateGroup& out) {
  if (from > last) return false;
  const Groups groups(f);
  size_t base = from;
  for (; last - base >= 127; base += 128) {
    const uint64_t low = groups.Bits(data + base), high = groups.Bits(data + base + 64);
    if ((low | high) != 0) {
      out = low != 0 ? CandidateGroup{base, low} : CandidateGroup{base + 64, high};
      return true;
    }
    if (last - base == 127) return false;
  }
  for (; last - base >= 63; base += 64) {
    if (const uint64_t bits = groups.Bits(data + base); bits != 0) {
      out = {base, bits};
      return true;
    }
    if (last - base == 63) return false;
  }
  out = {base, ScalarBits(f, data + base, last - base + 1)};
  return out.bits != 0;
}

// The same downward: `top` is the highest start of the next round.
template <class Groups>
bool PreviousCandidateGroup(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                            CandidateGroup& out) {
  if (first > last) return false;
  const Groups groups(f);
  size_t top = last;
  for (; top - first >= 127; top -= 128) {
    const uint64_t high = groups.Bits(data + top - 63), low = groups.Bits(data + top - 127);
    if ((low | high) != 0) {
      out = high != 0 ? CandidateGroup{top - 63, high} : CandidateGroup{top - 127, low};
      return true;
    }
    if (top - first == 127) return false;
  }
  for (; top - first >= 63; top -= 64) {
    if (const uint64_t bits = groups.Bits(data + top - 63); bits != 0) {
      out = {top - 63, bits};
      return true;
    }
    if (top - first == 63) return false;
  }
  out = {first, ScalarBits(f, data + first, top - first + 1)};
  return out.bits != 0;
}
