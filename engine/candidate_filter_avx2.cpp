// The candidate filter's loops with AVX2, 32 starts a compare.  This file
// alone is built for AVX2 (where the compiler targets x86); the filter
// calls it only on a processor that has it.
#include "engine/candidate_groups.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

class Avx2Groups {
 public:
  explicit Avx2Groups(const CandidateFilter& f)
      : offset0_(f.offset[0]),
        offset1_(f.offset[1]),
        mask0_(_mm256_set1_epi8(static_cast<char>(f.mask[0]))),
        mask1_(_mm256_set1_epi8(static_cast<char>(f.mask[1]))),
        value0_(_mm256_set1_epi8(static_cast<char>(f.value[0]))),
        value1_(_mm256_set1_epi8(static_cast<char>(f.value[1]))) {}

  uint64_t Bits(const uint8_t* p) const { return ThirtyTwo(p) | ThirtyTwo(p + 32) << 32; }

 private:
  uint64_t ThirtyTwo(const uint8_t* p) const {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + offset0_));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + offset1_));
    const __m256i both = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_and_si256(a, mask0_), value0_),
                                          _mm256_cmpeq_epi8(_mm256_and_si256(b, mask1_), value1_));
    return static_cast<uint32_t>(_mm256_movemask_epi8(both));
  }

  size_t offset0_, offset1_;
  __m256i mask0_, mask1_, value0_, value1_;
};

}  // namespace

bool NextCandidatesAvx2(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                        CandidateGroup& out) {
  return NextCandidateGroup<Avx2Groups>(f, data, from, last, out);
}

bool PreviousCandidatesAvx2(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                            CandidateGroup& out) {
  return PreviousCandidateGroup<Avx2Groups>(f, data, first, last, out);
}

#else
// Built without AVX2 (another processor): never called, since the
// processor has no AVX2.

bool NextCandidatesAvx2(const CandidateFilter&, const uint8_t*, size_t, size_t, CandidateGroup&) { return false; }
bool PreviousCandidatesAvx2(const CandidateFilter&, const uint8_t*, size_t, size_t, CandidateGroup&) { return false; }
#endif
