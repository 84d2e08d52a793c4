// Comparing two buffers byte for byte at equal offsets, 64 bytes a step
// with the widest vector instructions the processor has (AVX2, else SSE2
// on x86; a byte loop elsewhere).  These are the loops under the pair
// scan (pair_scan.h); each returns an index into the buffers.
#pragma once

#include <cstddef>
#include <cstdint>

// The first index below n where a and b differ; n when none does.
size_t FirstDifference(const uint8_t* a, const uint8_t* b, size_t n);
// The first index below n where a and b agree; n when none does.
size_t FirstAgreement(const uint8_t* a, const uint8_t* b, size_t n);
// One past the last index below n where a and b differ; 0 when none does.
size_t LastDifferenceEnd(const uint8_t* a, const uint8_t* b, size_t n);
// One past the last index below n where a and b agree; 0 when none does.
size_t LastAgreementEnd(const uint8_t* a, const uint8_t* b, size_t n);

// The differing bytes of a stretch and the runs of them that start in it.
// `inRun` says whether the byte before the stretch differed (a run that
// goes on into the stretch is not counted again) and comes back saying
// whether its last byte did.
struct DifferenceCounts {
  uint64_t runs = 0;
  uint64_t bytes = 0;
};
DifferenceCounts CountDifferences(const uint8_t* a, const uint8_t* b, size_t n, bool& inRun);

// The loops of one instruction set.  The functions above call the widest
// set the processor has; a test calls each set's own.
struct CompareLoops {
  size_t (*firstDifference)(const uint8_t*, const uint8_t*, size_t);
  size_t (*firstAgreement)(const uint8_t*, const uint8_t*, size_t);
  size_t (*lastDifferenceEnd)(const uint8_t*, const uint8_t*, size_t);
  size_t (*lastAgreementEnd)(const uint8_t*, const uint8_t*, size_t);
  DifferenceCounts (*countDifferences)(const uint8_t*, const uint8_t*, size_t, bool&);
};
// SSE2 on x86 (every x86-64 processor has it), a byte loop elsewhere.
const CompareLoops& BaselineCompareLoops();
// AVX2; nullptr where the processor lacks it.
const CompareLoops* Avx2CompareLoops();
