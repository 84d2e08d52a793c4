/*
 * Picks the comparison loops for the running processor and forwards the public functions to them.
 * The choice is made once, on first use, and kept in a function-local static; each loop gets its
 * difference masks from the type it was instantiated with.
 */
#include "engine/byte_compare.h"

#include "engine/byte_compare_loops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// SSE2, which every x86-64 processor has: 16 bytes a compare.
struct BaselineMasks {
  static uint64_t Same16(const uint8_t* a, const uint8_t* b) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
  }
  static uint64_t Of(const uint8_t* a, const uint8_t* b) {
    // Each group of 16 agreement bits moves to its place before the whole is inverted into
    // differences. If only byte 17 differs, bit 1 of the second group is clear, and the result has
    // just bit 17 set.
    return ~(Same16(a, b) | Same16(a + 16, b + 16) << 16 | Same16(a + 32, b + 32) << 32 |
             Same16(a + 48, b + 48) << 48);
  }
};
#else
using BaselineMasks = compare_loops::ByteMasks;
#endif

}  // namespace

const CompareLoops& BaselineCompareLoops() {
  static constexpr CompareLoops loops = compare_loops::LoopsOf<BaselineMasks>();
  return loops;
}

const CompareLoops* Avx2CompareLoops() {
#if defined(__x86_64__) || defined(__i386__)
  // The processor is asked before the table is handed out, because running AVX2 instructions
  // without support would fault.
  static const bool has = __builtin_cpu_supports("avx2");
  return has ? &kAvx2CompareLoops : nullptr;
#else
  return nullptr;
#endif
}

namespace {

const CompareLoops& Loops() {
  static const CompareLoops& loops = Avx2CompareLoops() != nullptr ? *Avx2CompareLoops() : BaselineCompareLoops();
  return loops;
}

}  // namespace

size_t FirstDifference(const uint8_t* a, const uint8_t* b, size_t n) { return Loops().firstDifference(a, b, n); }
size_t FirstAgreement(const uint8_t* a, const uint8_t* b, size_t n) { return Loops().firstAgreement(a, b, n); }
size_t LastDifferenceEnd(const uint8_t* a, const uint8_t* b, size_t n) { return Loops().lastDifferenceEnd(a, b, n); }
size_t LastAgreementEnd(const uint8_t* a, const uint8_t* b, size_t n) { return Loops().lastAgreementEnd(a, b, n); }
DifferenceCounts CountDifferences(const uint8_t* a, const uint8_t* b, size_t n, bool& inRun) {
  return Loops().countDifferences(a, b, n, inRun);
}
