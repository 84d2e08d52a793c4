#include "engine/pattern_scan.h"

#include <cstring>

namespace {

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
