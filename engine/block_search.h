// A search through a file of any size in large blocks of its own, one block
// a step, so that the caller can run it in slices between messages.  The
// buffer is allocated once (block size + pattern size - 1 bytes): memory
// stays flat whatever the file's size.  Consecutive blocks overlap by the
// pattern size - 1, so a match across a block boundary is found.
//
// Forward, the search looks at the starts after the cursor, then wraps once
// to the start of the file and looks up to the cursor itself; backward, at
// the starts before the cursor, then from the end of the file down to the
// cursor.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/search_pattern.h"

// Reads count bytes at offset into out and sets got to the number
// delivered (fewer at the end of the file); false when the read fails.
using BlockReader = std::function<bool(uint64_t offset, uint8_t* out, size_t count, size_t& got)>;

inline constexpr size_t kSearchBlockBytes = size_t{4} << 20;

class BlockSearch {
 public:
  enum class State { kRunning, kFound, kNotFound, kReadError };

  BlockSearch(SearchPattern pattern, uint64_t fileSize, uint64_t cursor, bool backward,
              size_t blockBytes = kSearchBlockBytes);

  // Looks through the next block.
  State Step(const BlockReader& read);
  State Current() const { return state_; }

  uint64_t MatchOffset() const { return match_; }       // kFound
  uint64_t ErrorOffset() const { return errorAt_; }     // kReadError
  bool Wrapped() const { return part_ > 0; }            // the match lies past the wrap
  // Starts looked at so far, out of Total().
  uint64_t Done() const { return done_; }
  uint64_t Total() const { return total_; }
  size_t PatternSize() const { return pattern_.size(); }

 private:
  struct Range {
    uint64_t first = 0;  // starts first..last, inclusive
    uint64_t last = 0;
    bool empty = true;
  };
  void Finish(State s) { state_ = s; buffer_ = {}; }
  bool NextPart();

  SearchPattern pattern_;
  bool backward_;
  size_t blockBytes_;
  Range parts_[2];
  int part_ = 0;
  uint64_t next_ = 0;  // the next start to look at in the current part
  uint64_t done_ = 0;
  uint64_t total_ = 0;
  uint64_t match_ = 0;
  uint64_t errorAt_ = 0;
  State state_ = State::kRunning;
  std::vector<uint8_t> buffer_;
};
