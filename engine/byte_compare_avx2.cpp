// The byte comparison's loops with AVX2, 32 bytes a compare.  This file
// alone is built for AVX2 (where the compiler targets x86); the comparison
// calls it only on a processor that has it.
#include "engine/byte_compare_loops.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

struct Avx2Masks {
  static uint64_t Of(const uint8_t* a, const uint8_t* b) {
    const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 32));
    const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
    const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 32));
    const uint64_t same0 = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a0, b0)));
    const uint64_t same1 = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a1, b1)));
    return ~(same0 | same1 << 32);
  }
};

}  // namespace

const CompareLoops kAvx2CompareLoops = compare_loops::LoopsOf<Avx2Masks>();

#else
// Built without AVX2 (another processor): never called, since the
// processor has no AVX2.
const CompareLoops kAvx2CompareLoops = compare_loops::LoopsOf<compare_loops::ByteMasks>();
#endif
