// A search through a file of any size in large blocks of its own, a part of
// a block a step, so that the caller can run it in slices between messages.
// The buffer is allocated once (block size + pattern size - 1 bytes):
// memory stays flat whatever the file's size.  Consecutive blocks overlap
// by the pattern size - 1, so a match across a block boundary is found.
// A step looks at a bounded number of starts (and reads at most one
// block); the scanner's work is linear in them whatever the pattern, so
// every step takes about as long, and a slice of steps is bounded by time.
//
// Forward, the search looks at the starts after the cursor, then wraps once
// to the start of the file and looks up to the cursor itself; backward, at
// the starts before the cursor, then from the end of the file down to the
// cursor.
//
// A search for every match (Find All) looks at the whole file from its
// start to its end once and keeps the offsets of the first `keep` matches
// in increasing order, counting the others; it ends kListed.
//
// Given the file's extents, a search treats a hole at once, without
// reading or looking at its zeros: the starts whose bytes all lie in the
// hole match when the pattern matches zeros (every position 00 or "??"),
// and are passed over otherwise; a block ends where a hole of some size
// begins, and the starts whose bytes run across a hole's edge are looked
// at in the blocks beside it, the hole's part of their bytes read as the
// zeros the reader writes for it.  One step treats one hole, however long.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/file_extent.h"
#include "engine/pattern_scan.h"
#include "engine/search_pattern.h"

// Reads count bytes at offset into out and sets got to the number
// delivered (fewer at the end of the file); false when the read fails,
// with got the number delivered before the place that could not be read.
using BlockReader = std::function<bool(uint64_t offset, uint8_t* out, size_t count, size_t& got)>;

inline constexpr size_t kSearchBlockBytes = size_t{512} << 10;
// The starts one step looks at, at most.
inline constexpr size_t kSearchStepStarts = size_t{1} << 20;

class BlockSearch {
 public:
  enum class State { kRunning, kFound, kNotFound, kReadError, kListed };

  BlockSearch(SearchPattern pattern, uint64_t fileSize, uint64_t cursor, bool backward,
              size_t blockBytes = kSearchBlockBytes, size_t stepStarts = kSearchStepStarts);
  // A search for every match.
  static BlockSearch EveryMatch(SearchPattern pattern, uint64_t fileSize, size_t keep,
                                size_t blockBytes = kSearchBlockBytes, size_t stepStarts = kSearchStepStarts);

  // Looks at the next starts: reads the next block when the last one has
  // been looked through, or treats the hole they lie in (given extents).
  State Step(const BlockReader& read, const ExtentFinder& extents);
  State Step(const BlockReader& read) { return Step(read, ExtentFinder{}); }
  State Current() const { return state_; }

  uint64_t MatchOffset() const { return match_; }       // kFound
  uint64_t ErrorOffset() const { return errorAt_; }     // kReadError: where the bytes stopped
  bool Wrapped() const { return part_ > 0; }            // the match lies past the wrap
  // Starts looked at so far, out of Total().
  uint64_t Done() const { return done_; }
  uint64_t Total() const { return total_; }
  size_t PatternSize() const { return scanner_.size(); }
  // The bytes compared so far (PatternScanner's measure of its work).
  uint64_t Compared() const { return compared_; }
  // A search for every match: the offsets kept so far, and the matches
  // counted so far (those kept and those past them).
  const std::vector<uint64_t>& Kept() const { return kept_; }
  uint64_t Counted() const { return counted_; }

 private:
  struct Range {
    uint64_t first = 0;  // starts first..last, inclusive
    uint64_t last = 0;
    bool empty = true;
  };
  void Finish(State s) { state_ = s; buffer_ = {}; }
  void Plan(uint64_t fileSize, uint64_t cursor);
  bool NextPart();
  // The starts from next_ on whose bytes all lie in a hole, treated at
  // once; false when next_'s bytes do not.
  bool PassHole(const ExtentFinder& extents);
  // Starts low..high (increasing offsets), all of them matches.
  void MatchAll(uint64_t low, uint64_t high);
  // The starts of the block from next_ on: at most blockBytes_, fewer
  // before a hole worth treating at once.
  uint64_t BlockStarts(const ExtentFinder& extents, uint64_t remaining) const;
  bool ReadBlock(const BlockReader& read, const ExtentFinder& extents);
  // The file's extent at offset, the stretch of data it was told of last
  // kept for the search (a pass through data asks once per stretch).
  SourceExtent KnownExtent(const ExtentFinder& extents, uint64_t offset);
  // The step's starts in the block read, up to kSearchStepStarts of them.
  State LookThrough();
  void ListStep(size_t low, size_t high);  // every match among the step's starts

  PatternScanner scanner_;
  bool backward_;
  size_t blockBytes_;
  size_t stepStarts_;
  Range parts_[2];
  int part_ = 0;
  uint64_t next_ = 0;  // the next start to look at in the current part
  uint64_t done_ = 0;
  uint64_t total_ = 0;
  uint64_t match_ = 0;
  uint64_t errorAt_ = 0;
  uint64_t compared_ = 0;
  State state_ = State::kRunning;
  // The block in the buffer: its starts blockFirst_.. (blockStarts_ of
  // them), the bytes delivered and whether the current part ends with it.
  bool haveBlock_ = false;
  uint64_t blockFirst_ = 0;
  size_t blockStarts_ = 0;
  size_t blockGot_ = 0;
  bool blockEndsPart_ = false;
  std::vector<uint8_t> buffer_;
  SourceExtent knownData_;
  // Every match: how many offsets to keep (0: one match is looked for).
  size_t keep_ = 0;
  bool listing_ = false;
  std::vector<uint64_t> kept_;
  uint64_t counted_ = 0;
};
