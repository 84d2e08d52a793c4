// Finding a pattern in bytes held in memory: the first match, the last, or
// every match whose start lies in a given range of a buffer.  A scanner is
// made once for a pattern and then looks through any number of buffers.
//
// Any pattern is safe, "??" at every position included (it matches
// everywhere).  The work of a search is linear in the range looked at,
// whatever the pattern and the bytes: most starts are passed over by a
// vector filter on the pattern's two rarest bytes, the few that pass are
// compared whole, and where too many pass to be worth comparing (bytes made
// of the pattern's own, a pattern of zeros over zeros) the rest of the
// stretch is searched bit-parallel, which costs a few operations a byte
// whatever the bytes hold.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/bit_parallel_scan.h"
#include "engine/byte_classes.h"
#include "engine/candidate_filter.h"
#include "engine/search_pattern.h"

inline constexpr size_t kNoMatch = SIZE_MAX;

class PatternScanner {
 public:
  explicit PatternScanner(const SearchPattern& pattern);

  size_t size() const { return classes_.size(); }
  // Whether the pattern matches a run of zeros: every position accepts 0.
  bool MatchesZeros() const { return matchesZeros_; }

  // Every search below looks at the starts s in a range that also have the
  // whole match inside the buffer (s + size() <= length).  `work`, when
  // given, grows by the bytes compared (a word of bit-parallel state
  // counted as one byte), at most ScanWorkBound of the starts looked at.

  // The first matching start in [from, lastStart], or kNoMatch.
  size_t First(const uint8_t* data, size_t length, size_t from, size_t lastStart, uint64_t* work = nullptr) const;
  // The last matching start in [firstStart, lastStart], or kNoMatch.
  size_t Last(const uint8_t* data, size_t length, size_t firstStart, size_t lastStart,
              uint64_t* work = nullptr) const;
  // Every matching start in [from, lastStart], in increasing order, to
  // found until it returns false; returns the start at which it did, or
  // kNoMatch when the range was looked through.
  size_t Each(const uint8_t* data, size_t length, size_t from, size_t lastStart, const MatchSink& found,
              uint64_t* work = nullptr) const;
  // The same downward from lastStart.
  size_t EachBackward(const uint8_t* data, size_t length, size_t firstStart, size_t lastStart,
                      const MatchSink& found, uint64_t* work = nullptr) const;

 private:
  bool Matches(const uint8_t* p, uint64_t& compared) const;
  size_t Upward(const uint8_t* data, size_t from, size_t last, const MatchSink& found, uint64_t& work) const;
  size_t Downward(const uint8_t* data, size_t first, size_t last, const MatchSink& found, uint64_t& work) const;
  // Whether verifying has cost more than the stretch it covered is worth.
  bool TooCostly(uint64_t verified, size_t covered) const;

  ByteClasses classes_;
  bool anyFixed_;  // a position that does not accept every byte
  bool matchesZeros_;
  CandidateFilter filter_;
  BitParallelScan linear_;
};

// The most bytes a search compares over `starts` starts: a few a start
// (the filter's two, the candidates', a word of bit-parallel state for
// each 64 bytes of pattern) and a few times the pattern's size for each
// stretch of 64 KiB.
uint64_t ScanWorkBound(uint64_t starts, size_t patternSize);
