#include "engine/pattern_scan.h"

#include <algorithm>
#include <cstring>

#include "engine/byte_ranks.h"

namespace {

// The starts filtered before the filter is tried again after giving way
// to the bit-parallel search.
constexpr size_t kStretch = size_t{64} << 10;
// Candidates are compared while that costs no more than this many bytes a
// start (and a few times the pattern's size a stretch); past that the
// bit-parallel search, a few operations a byte whatever the bytes, is the
// cheaper.
constexpr uint64_t kComparedPerStart = 4;

// How common the bytes a position accepts are, for a position that does
// not accept every byte: the rank of its value, or of the more common of a
// letter's two cases.
unsigned RankOf(const ByteClasses& c, size_t j) {
  const uint8_t v = c.value[j];
  if (c.mask[j] == 0xFF) return ByteRank(v);
  return std::max(ByteRank(v), ByteRank(static_cast<uint8_t>(v | 0x20)));
}

// The two positions of the rarest bytes (the same one twice when only one
// position is fixed).
CandidateFilter FilterOf(const ByteClasses& c) {
  CandidateFilter f;
  size_t best[2] = {SIZE_MAX, SIZE_MAX};
  for (size_t j = 0; j < c.size(); ++j) {
    if (c.mask[j] == 0) continue;
    if (best[0] == SIZE_MAX || RankOf(c, j) < RankOf(c, best[0])) {
      best[1] = best[0];
      best[0] = j;
    } else if (best[1] == SIZE_MAX || RankOf(c, j) < RankOf(c, best[1])) {
      best[1] = j;
    }
  }
  if (best[0] == SIZE_MAX) return f;  // every position accepts every byte
  if (best[1] == SIZE_MAX) best[1] = best[0];
  for (int i = 0; i < 2; ++i) {
    f.offset[i] = best[i];
    f.mask[i] = c.mask[best[i]];
    f.value[i] = c.value[best[i]];
  }
  return f;
}

bool WordAccepted(const ByteClasses& c, const uint8_t* p, size_t j) {
  uint64_t bytes, mask, value;
  std::memcpy(&bytes, p + j, 8);
  std::memcpy(&mask, c.mask.data() + j, 8);
  std::memcpy(&value, c.value.data() + j, 8);
  return (bytes & mask) == value;
}

int LowestBit(uint64_t bits) { return __builtin_ctzll(bits); }
int HighestBit(uint64_t bits) { return 63 - __builtin_clzll(bits); }

}  // namespace

PatternScanner::PatternScanner(const SearchPattern& pattern)
    : classes_(ClassesOf(pattern)),
      anyFixed_(std::any_of(classes_.mask.begin(), classes_.mask.end(), [](uint8_t m) { return m != 0; })),
      matchesZeros_(std::all_of(classes_.value.begin(), classes_.value.end(), [](uint8_t v) { return v == 0; })),
      filter_(FilterOf(classes_)),
      linear_(classes_) {}

// Eight bytes at a time, the last eight overlapping the ones before; adds
// the bytes it compared to `compared`.
bool PatternScanner::Matches(const uint8_t* p, uint64_t& compared) const {
  const size_t n = size();
  if (n < 8) {
    for (size_t j = 0; j < n; ++j) {
      if (!classes_.Accepts(j, p[j])) return compared += j + 1, false;
    }
    return compared += n, true;
  }
  for (size_t j = 0; j + 8 <= n; j += 8) {
    if (!WordAccepted(classes_, p, j)) return compared += j + 8, false;
  }
  compared += n;
  return n % 8 == 0 || WordAccepted(classes_, p, n - 8);
}

bool PatternScanner::TooCostly(uint64_t verified, size_t covered) const {
  return verified > kComparedPerStart * covered + 8 * size() + 64;
}

size_t PatternScanner::Upward(const uint8_t* data, size_t from, size_t last, const MatchSink& found,
                              uint64_t& work) const {
  if (!anyFixed_) {
    for (size_t s = from; s <= last; ++s)
      if (!found(s)) return s;
    work += last - from + 1;
    return kNoMatch;
  }
  for (size_t pos = from;;) {
    const size_t stretchLast = last - pos >= kStretch - 1 ? pos + kStretch - 1 : last;
    uint64_t verified = 0;
    bool gaveWay = false;
    size_t filtered = stretchLast;  // the last start the filter covered
    CandidateGroup group;
    for (size_t at = pos; !gaveWay && at <= stretchLast && NextCandidates(filter_, data, at, stretchLast, group);
         at = group.base + 64) {
      for (uint64_t bits = group.bits; bits != 0; bits &= bits - 1) {
        const size_t s = group.base + static_cast<size_t>(LowestBit(bits));
        if (Matches(data + s, verified) && !found(s)) {
          work += 2 * (s - pos + 1) + verified;
          return s;
        }
        if (TooCostly(verified, s - pos + 1)) {
          gaveWay = true;
          filtered = s;
          break;
        }
      }
    }
    work += 2 * (filtered - pos + 1) + verified;
    if (gaveWay && filtered < stretchLast) {
      work += linear_.Words() * (stretchLast - filtered + size());
      if (const size_t s = linear_.Forward(data, filtered + 1, stretchLast, found); s != kNoMatch) return s;
    }
    if (stretchLast == last) return kNoMatch;
    pos = stretchLast + 1;
  }
}

size_t PatternScanner::Downward(const uint8_t* data, size_t first, size_t last, const MatchSink& found,
                                uint64_t& work) const {
  if (!anyFixed_) {
    for (size_t s = last;; --s) {
      if (!found(s)) return s;
      if (s == first) break;
    }
    work += last - first + 1;
    return kNoMatch;
  }
  for (size_t pos = last;;) {
    const size_t stretchFirst = pos - first >= kStretch - 1 ? pos - (kStretch - 1) : first;
    uint64_t verified = 0;
    bool gaveWay = false;
    size_t filtered = stretchFirst;  // the lowest start the filter covered
    CandidateGroup group;
    for (size_t at = pos; !gaveWay && PreviousCandidates(filter_, data, stretchFirst, at, group);
         at = group.base - 1) {
      for (uint64_t bits = group.bits; bits != 0;) {
        const int bit = HighestBit(bits);
        bits &= ~(uint64_t{1} << bit);
        const size_t s = group.base + static_cast<size_t>(bit);
        if (Matches(data + s, verified) && !found(s)) {
          work += 2 * (pos - s + 1) + verified;
          return s;
        }
        if (TooCostly(verified, pos - s + 1)) {
          gaveWay = true;
          filtered = s;
          break;
        }
      }
      if (group.base == stretchFirst) break;
    }
    work += 2 * (pos - filtered + 1) + verified;
    if (gaveWay && filtered > stretchFirst) {
      work += linear_.Words() * (filtered - stretchFirst + size());
      if (const size_t s = linear_.Backward(data, stretchFirst, filtered - 1, found); s != kNoMatch) return s;
    }
    if (stretchFirst == first) return kNoMatch;
    pos = stretchFirst - 1;
  }
}

size_t PatternScanner::Each(const uint8_t* data, size_t length, size_t from, size_t lastStart, const MatchSink& found,
                            uint64_t* work) const {
  const size_t n = size();
  if (n == 0 || length < n) return kNoMatch;
  lastStart = std::min(lastStart, length - n);
  if (from > lastStart) return kNoMatch;
  uint64_t spent = 0;
  const size_t s = Upward(data, from, lastStart, found, spent);
  if (work != nullptr) *work += spent;
  return s;
}

size_t PatternScanner::EachBackward(const uint8_t* data, size_t length, size_t firstStart, size_t lastStart,
                                    const MatchSink& found, uint64_t* work) const {
  const size_t n = size();
  if (n == 0 || length < n) return kNoMatch;
  lastStart = std::min(lastStart, length - n);
  if (firstStart > lastStart) return kNoMatch;
  uint64_t spent = 0;
  const size_t s = Downward(data, firstStart, lastStart, found, spent);
  if (work != nullptr) *work += spent;
  return s;
}

size_t PatternScanner::First(const uint8_t* data, size_t length, size_t from, size_t lastStart, uint64_t* work) const {
  return Each(data, length, from, lastStart, [](size_t) { return false; }, work);
}

size_t PatternScanner::Last(const uint8_t* data, size_t length, size_t firstStart, size_t lastStart,
                            uint64_t* work) const {
  return EachBackward(data, length, firstStart, lastStart, [](size_t) { return false; }, work);
}

uint64_t ScanWorkBound(uint64_t starts, size_t patternSize) {
  const uint64_t words = (patternSize + 63) / 64;
  // Per start: 2 filtered, kComparedPerStart in candidates, the words.  Per
  // stretch: the candidates' allowance (8 sizes + 64) with the candidate
  // that passed it (a size), and the bit-parallel search's first bytes.
  const uint64_t stretches = starts / kStretch + 1;
  return (2 + kComparedPerStart + words) * starts + (9 * patternSize + 64 + words * patternSize) * stretches;
}
