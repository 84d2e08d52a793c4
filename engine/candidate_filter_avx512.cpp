// The candidate filter's loops with AVX-512 (its byte instructions, BW): 64
// starts a compare, the candidates straight out as a mask.  This file alone
// is built for AVX-512 (where the compiler targets x86); the filter calls
// it only on a processor that has it.
#include "engine/candidate_groups.h"

#if defined(__AVX512F__) && defined(__AVX512BW__)
#include <immintrin.h>

namespace {

class Avx512Groups {
 public:
  explicit Avx512Groups(const CandidateFilter& f)
      : offset0_(f.offset[0]),
        offset1_(f.offset[1]),
        mask0_(_mm512_set1_epi8(static_cast<char>(f.mask[0]))),
        mask1_(_mm512_set1_epi8(static_cast<char>(f.mask[1]))),
        value0_(_mm512_set1_epi8(static_cast<char>(f.value[0]))),
        value1_(_mm512_set1_epi8(static_cast<char>(f.value[1]))) {}

  uint64_t Bits(const uint8_t* p) const {
    const __m512i a = _mm512_loadu_si512(p + offset0_);
    const __m512i b = _mm512_loadu_si512(p + offset1_);
    const __mmask64 first = _mm512_cmpeq_epi8_mask(_mm512_and_si512(a, mask0_), value0_);
    return _mm512_mask_cmpeq_epi8_mask(first, _mm512_and_si512(b, mask1_), value1_);
  }

 private:
  size_t offset0_, offset1_;
  __m512i mask0_, mask1_, value0_, value1_;
};

}  // namespace

bool NextCandidatesAvx512(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                          CandidateGroup& out) {
  return NextCandidateGroup<Avx512Groups>(f, data, from, last, out);
}

bool PreviousCandidatesAvx512(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                              CandidateGroup& out) {
  return PreviousCandidateGroup<Avx512Groups>(f, data, first, last, out);
}

#else
// Built without AVX-512 (another processor): never called, since the
// processor has no AVX-512.

bool NextCandidatesAvx512(const CandidateFilter&, const uint8_t*, size_t, size_t, CandidateGroup&) { return false; }
bool PreviousCandidatesAvx512(const CandidateFilter&, const uint8_t*, size_t, size_t, CandidateGroup&) {
  return false;
}
#endif
