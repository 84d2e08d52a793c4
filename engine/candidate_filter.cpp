/*
 * Picks out the starts where both filter bytes are in place, with the widest instructions found at
 * run time: AVX-512, then AVX2, then the baseline. The search loops are templates from
 * candidate_groups.h; the baseline type here only supplies Bits, which turns 64 neighbouring
 * starts into a 64-bit mask. Every way must give the same bits as InPlace, which defines a match.
 */
#include "engine/candidate_filter.h"

#include "engine/candidate_groups.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool InPlace(const CandidateFilter& f, const uint8_t* p) {
  // A mask can let several bytes pass: with mask 0xDF and value 0x41, both 0x41 and 0x61 match. A
  // value with a bit outside its mask matches nothing.
  return (p[f.offset[0]] & f.mask[0]) == f.value[0] && (p[f.offset[1]] & f.mask[1]) == f.value[1];
}

#if defined(__SSE2__)
// 16 starts a compare: the two bytes of each, masked, against their values.
class Sse2Groups {
 public:
  explicit Sse2Groups(const CandidateFilter& f)
      : offset0_(f.offset[0]),
        offset1_(f.offset[1]),
        mask0_(_mm_set1_epi8(static_cast<char>(f.mask[0]))),
        mask1_(_mm_set1_epi8(static_cast<char>(f.mask[1]))),
        value0_(_mm_set1_epi8(static_cast<char>(f.value[0]))),
        value1_(_mm_set1_epi8(static_cast<char>(f.value[1]))) {}

  uint64_t Bits(const uint8_t* p) const {
    // Bit i stands for p + i: a match at p + 35 is bit 3 of the third compare, shifted to bit 35.
    // The last load ends at the filter byte of start p + 63, so nothing beyond the group's own
    // bytes is touched.
    return Sixteen(p) | Sixteen(p + 16) << 16 | Sixteen(p + 32) << 32 | Sixteen(p + 48) << 48;
  }

 private:
  uint64_t Sixteen(const uint8_t* p) const {
    // The loads are unaligned because start and offset can be any number.
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset0_));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset1_));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_and_si128(a, mask0_), value0_),
                                       _mm_cmpeq_epi8(_mm_and_si128(b, mask1_), value1_));
    return static_cast<uint32_t>(_mm_movemask_epi8(both));
  }

  size_t offset0_, offset1_;
  __m128i mask0_, mask1_, value0_, value1_;
};
using BaselineGroups = Sse2Groups;
#else
class ScalarGroups {
 public:
  explicit ScalarGroups(const CandidateFilter& f) : f_(f) {}
  uint64_t Bits(const uint8_t* p) const { return ScalarBits(f_, p, 64); }

 private:
  // A reference, so the filter must outlive this object; the loops build one per call.
  const CandidateFilter& f_;
};
using BaselineGroups = ScalarGroups;
#endif

}  // namespace

bool HasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

bool HasAvx512() {
#if defined(__x86_64__) || defined(__i386__)
  // Both features are needed, as the AVX-512 loops are compiled only when both are enabled. The
  // answer is kept after the first call.
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return has;
#else
  return false;
#endif
}

uint64_t ScalarBits(const CandidateFilter& f, const uint8_t* p, size_t count) {
  uint64_t bits = 0;
  // A count above 64 would shift by the full width of the word, which is undefined.
  for (size_t i = 0; i < count; ++i)
    if (InPlace(f, p + i)) bits |= uint64_t{1} << i;
  return bits;
}

bool NextCandidatesBaseline(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last,
                            CandidateGroup& out) {
  return NextCandidateGroup<BaselineGroups>(f, data, from, last, out);
}

bool PreviousCandidatesBaseline(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                                CandidateGroup& out) {
  return PreviousCandidateGroup<BaselineGroups>(f, data, first, last, out);
}

bool NextCandidates(const CandidateFilter& f, const uint8_t* data, size_t from, size_t last, CandidateGroup& out) {
  // AVX-512 is asked for first, since a processor that has it has AVX2 as well.
  if (HasAvx512()) return NextCandidatesAvx512(f, data, from, last, out);
  if (HasAvx2()) return NextCandidatesAvx2(f, data, from, last, out);
  return NextCandidatesBaseline(f, data, from, last, out);
}

bool PreviousCandidates(const CandidateFilter& f, const uint8_t* data, size_t first, size_t last,
                        CandidateGroup& out) {
  if (HasAvx512()) return PreviousCandidatesAvx512(f, data, first, last, out);
  if (HasAvx2()) return PreviousCandidatesAvx2(f, data, first, last, out);
  return PreviousCandidatesBaseline(f, data, first, last, out);
}
