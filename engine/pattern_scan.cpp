#include "engine/pattern_scan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// The pattern's first and last bytes that are not "??", each as a value
// and a mask that folds the letter case: a byte b passes when
// (b | fold) == value.
struct Filter {
  size_t k1, k2;
  uint8_t fold1, value1, fold2, value2;
};

bool IsLetterByte(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

Filter FilterOf(const SearchPattern& p) {
  size_t k1 = 0, k2 = p.size() - 1;
  while (p.any[k1]) ++k1;
  while (p.any[k2]) --k2;
  auto fold = [&](size_t k) { return static_cast<uint8_t>(p.foldCase && IsLetterByte(p.bytes[k]) ? 0x20 : 0); };
  return {k1, k2, fold(k1), static_cast<uint8_t>(p.bytes[k1] | fold(k1)), fold(k2),
          static_cast<uint8_t>(p.bytes[k2] | fold(k2))};
}

// 16 starts at a time are filtered by two bytes of the pattern together (on
// random bytes one start in 65536 passes), and only those that pass are
// compared whole.
size_t FindFiltered(const SearchPattern& pattern, const uint8_t* data, size_t lastStart) {
  const Filter f = FilterOf(pattern);
  const __m128i fold1 = _mm_set1_epi8(static_cast<char>(f.fold1)), value1 = _mm_set1_epi8(static_cast<char>(f.value1));
  const __m128i fold2 = _mm_set1_epi8(static_cast<char>(f.fold2)), value2 = _mm_set1_epi8(static_cast<char>(f.value2));
  auto candidates = [&](size_t at) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + f.k1));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + f.k2));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, fold1), value1),
                                       _mm_cmpeq_epi8(_mm_or_si128(b, fold2), value2));
    return static_cast<unsigned>(_mm_movemask_epi8(both));
  };
  auto verify = [&](size_t at, unsigned mask) {
    for (; mask != 0; mask &= mask - 1) {
      const size_t s = at + static_cast<size_t>(__builtin_ctz(mask));
      if (pattern.MatchesAt(data + s)) return s;
    }
    return kNoMatch;
  };
  // Every load of 16 starts stays inside the buffer: the last start of a
  // load is at most lastStart, so its last byte at most lastStart + n - 1.
  size_t i = 0;
  for (; i + 32 <= lastStart + 1; i += 32) {
    const unsigned m0 = candidates(i), m1 = candidates(i + 16);
    if ((m0 | m1) == 0) continue;
    if (const size_t s = verify(i, m0); s != kNoMatch) return s;
    if (const size_t s = verify(i + 16, m1); s != kNoMatch) return s;
  }
  for (; i + 16 <= lastStart + 1; i += 16)
    if (const size_t s = verify(i, candidates(i)); s != kNoMatch) return s;
  for (; i <= lastStart; ++i)
    if (pattern.MatchesAt(data + i)) return i;
  return kNoMatch;
}
#endif

// The first byte of the pattern that is not "??" stands for candidates.
size_t AnchorIndex(const SearchPattern& p) {
  size_t k = 0;
  while (k < p.size() && p.any[k]) ++k;
  return k;
}

bool IsLetter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The next place at or after `from` (before `end`) holding c, or, folding,
// c in either case.
const uint8_t* NextAnchor(const uint8_t* from, const uint8_t* end, uint8_t c, bool fold) {
  if (from >= end) return nullptr;
  if (!fold || !IsLetter(c)) return static_cast<const uint8_t*>(std::memchr(from, c, static_cast<size_t>(end - from)));
  const uint8_t other = static_cast<uint8_t>(c ^ 0x20);
  for (const uint8_t* q = from; q < end; ++q)
    if (*q == c || *q == other) return q;
  return nullptr;
}

const uint8_t* PreviousAnchor(const uint8_t* begin, const uint8_t* last, uint8_t c, bool fold) {
  if (last < begin) return nullptr;
  const size_t n = static_cast<size_t>(last - begin) + 1;
  if (!fold || !IsLetter(c)) return static_cast<const uint8_t*>(memrchr(begin, c, n));
  const uint8_t other = static_cast<uint8_t>(c ^ 0x20);
  for (const uint8_t* q = last;; --q) {
    if (*q == c || *q == other) return q;
    if (q == begin) return nullptr;
  }
}

}  // namespace

size_t FindFirstMatch(const SearchPattern& pattern, const uint8_t* data, size_t length, size_t lastStart) {
  const size_t n = pattern.size();
  if (n == 0 || length < n) return kNoMatch;
  if (lastStart > length - n) lastStart = length - n;
#if defined(__SSE2__)
  if (n >= 2) return FindFiltered(pattern, data, lastStart);
#endif
  if (pattern.Plain()) {
    const void* hit = memmem(data, lastStart + n, pattern.bytes.data(), n);
    return hit != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - data) : kNoMatch;
  }
  const size_t k = AnchorIndex(pattern);
  const uint8_t* end = data + lastStart + k + 1;
  for (const uint8_t* q = data + k; (q = NextAnchor(q, end, pattern.bytes[k], pattern.foldCase)) != nullptr; ++q) {
    if (pattern.MatchesAt(q - k)) return static_cast<size_t>(q - k - data);
  }
  return kNoMatch;
}

size_t FindLastMatch(const SearchPattern& pattern, const uint8_t* data, size_t length, size_t firstStart) {
  const size_t n = pattern.size();
  if (n == 0 || length < n || firstStart > length - n) return kNoMatch;
  const size_t k = AnchorIndex(pattern);
  const bool fold = pattern.foldCase;
  const uint8_t* begin = data + firstStart + k;
  for (const uint8_t* q = data + (length - n) + k; (q = PreviousAnchor(begin, q, pattern.bytes[k], fold)) != nullptr;) {
    if (pattern.MatchesAt(q - k)) return static_cast<size_t>(q - k - data);
    if (q == begin) break;
    --q;
  }
  return kNoMatch;
}
