// Comparing two files byte for byte at equal offsets, in large blocks of
// its own, a block a step, so that the caller can run it in slices between
// messages.  Two buffers of one block each are allocated once: memory stays
// flat whatever the files' sizes or the number of their differences, since
// runs are found from an offset on demand and never listed.
//
// A byte differs where the files hold different bytes at its offset, and
// at every offset past the end of the shorter file up to the end of the
// longer one (bytes one file has and the other lacks).  A run is a stretch
// of differing bytes between agreeing ones (or the files' ends).
//
// Three goals:
//   kNext      the first byte of the first run that starts after the
//              offset; else, wrapping once, the first run of the files
//              (which may be the offset's own run);
//   kPrevious  the first byte of the last run that starts before the
//              offset; else, wrapping once, the last run of the files;
//   kCount     the runs and the differing bytes of the whole pair.
// A run found comes with its length.
//
// Given the files' extents, a stretch where both files have a hole agrees
// without a read, in one step however long; a block ends where a hole of
// some size begins in either file, so that the next step finds it, and a
// hole of one file beside the other's data is read as the zeros its reader
// writes for it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/block_search.h"
#include "engine/byte_compare.h"
#include "engine/file_extent.h"

inline constexpr size_t kCompareBlockBytes = size_t{4} << 20;

struct PairSizes {
  uint64_t first = 0;
  uint64_t second = 0;
  uint64_t Shorter() const { return first < second ? first : second; }
  uint64_t Longer() const { return first < second ? second : first; }
};

struct DifferenceRun {
  uint64_t offset = 0;
  uint64_t length = 0;
  bool operator==(const DifferenceRun&) const = default;
};

class PairScan {
 public:
  enum class Goal { kNext, kPrevious, kCount };
  enum class State { kRunning, kFound, kNotFound, kCounted, kReadError };

  PairScan(PairSizes sizes, Goal goal, uint64_t offset, size_t blockBytes = kCompareBlockBytes);

  // Compares the next block of both files (first, second: their readers;
  // with their extents, or a stretch where both have a hole).
  State Step(const BlockReader& first, const BlockReader& second, const ExtentFinder& firstExtents,
             const ExtentFinder& secondExtents);
  State Step(const BlockReader& first, const BlockReader& second) {
    return Step(first, second, ExtentFinder{}, ExtentFinder{});
  }
  State Current() const { return state_; }
  Goal Aim() const { return goal_; }

  DifferenceRun Run() const { return run_; }             // kFound
  bool Wrapped() const { return wrapped_; }              // kFound: the run lies past the wrap
  DifferenceCounts Counts() const { return counts_; }    // kCounted
  uint64_t ErrorOffset() const { return errorAt_; }      // kReadError: where the bytes stopped
  bool ErrorInSecond() const { return errorInSecond_; }  // kReadError: which file
  // Bytes compared so far, out of about Total().
  uint64_t Done() const { return done_; }
  uint64_t Total() const { return total_; }

 private:
  // Looking for the first (forward) or last (backward) offset in
  // [from, to) where a byte differs (difference) or agrees.
  struct Seek {
    bool difference = true;
    bool forward = true;
    uint64_t from = 0;
    uint64_t to = 0;
  };
  enum class Phase { kLeaveRun, kNextStart, kWrapStart, kRunStart, kRunEnd, kCount };
  enum class SeekResult { kRunning, kFound, kNone, kError };
  // The two files' readers and extents, for one step.
  struct Sources {
    const BlockReader& first;
    const BlockReader& second;
    const ExtentFinder& firstExtents;
    const ExtentFinder& secondExtents;
  };

  void Begin(Phase phase, Seek seek);
  SeekResult StepSeek(const Sources& files, uint64_t& at);
  bool ReadBoth(const Sources& files, uint64_t offset, size_t count, size_t& got);
  void StepCount(const Sources& files);
  // Where both files have a hole from `offset` up: its end (offset: not
  // both).  Down from the byte at `top`: the lowest offset >= floor of it
  // (top + 1: not both).
  uint64_t BothHoleEnd(const Sources& files, uint64_t offset) const;
  uint64_t BothHoleStart(const Sources& files, uint64_t top, uint64_t floor) const;
  // The bytes of a block from `offset` up to `end`, or down from `end` to
  // `offset`: fewer where a hole worth treating at once begins in either
  // file.
  uint64_t BlockUp(const Sources& files, uint64_t offset, uint64_t end) const;
  uint64_t BlockDown(const Sources& files, uint64_t offset, uint64_t end) const;
  // The phase after the seek ended (found at `at`, or not).
  void Advance(bool found, uint64_t at);
  void Finish(State s);

  PairSizes sizes_;
  uint64_t shorter_;  // the bytes both files have (less when one shrinks)
  Goal goal_;
  uint64_t offset_;
  size_t blockBytes_;
  Phase phase_ = Phase::kCount;
  Seek seek_;
  uint64_t runStart_ = 0;
  DifferenceRun run_;
  bool wrapped_ = false;
  DifferenceCounts counts_;
  bool inRun_ = false;
  uint64_t countAt_ = 0;
  uint64_t errorAt_ = 0;
  bool errorInSecond_ = false;
  uint64_t done_ = 0;
  uint64_t total_ = 0;
  State state_ = State::kRunning;
  std::unique_ptr<uint8_t[]> a_;
  std::unique_ptr<uint8_t[]> b_;
};
