/*
 * Searches a file for a pattern in small steps, so a caller can stop or show progress between
 * calls. Planning divides the possible match starts into at most two ranges, the second being the
 * wrap past the cursor. Each call to Step then either skips a run of starts lying wholly in a
 * hole, or scans a bounded number of starts in the block held in memory, reading that block first
 * if there is none. The next start to look at, the current range and the held block carry over
 * between calls, until a match, a read error or the end of the ranges settles the state.
 */
#include "engine/block_search.h"

#include <algorithm>

#include "engine/hole_lookup.h"

namespace {

// A hole shorter than a 64th of a block (or than the pattern) is read as
// the zeros the reader writes for it, with the data around it, instead of
// ending a block early.
uint64_t HoleWorth(size_t blockBytes, size_t patternSize) {
  return std::max<uint64_t>(blockBytes / 64, patternSize);
}

}  // namespace

BlockSearch::BlockSearch(SearchPattern pattern, uint64_t fileSize, uint64_t cursor, bool backward, size_t blockBytes,
                         size_t stepStarts)
    : scanner_(pattern),
      backward_(backward),
      blockBytes_(std::max<size_t>(blockBytes, 1)),
      stepStarts_(std::max<size_t>(stepStarts, 1)) {
  Plan(fileSize, cursor);
}

BlockSearch BlockSearch::EveryMatch(SearchPattern pattern, uint64_t fileSize, size_t keep, size_t blockBytes,
                                    size_t stepStarts) {
  // Forward from before the first byte, and no wrap.
  BlockSearch search(std::move(pattern), 0, 0, false, blockBytes, stepStarts);
  // The constructor has already planned for an empty file and finished, so the state and total are
  // reset before planning again with listing on. The cursor UINT64_MAX leaves the whole file as
  // one range.
  search.listing_ = true;
  search.keep_ = keep;
  search.state_ = State::kRunning;
  search.total_ = 0;
  search.Plan(fileSize, UINT64_MAX);
  return search;
}

// The parts to look through and the buffer for their blocks.
void BlockSearch::Plan(uint64_t fileSize, uint64_t cursor) {
  const uint64_t n = scanner_.size();
  const State none = listing_ ? State::kListed : State::kNotFound;
  if (n == 0 || fileSize < n) {
    Finish(none);
    return;
  }
  // Ranges hold match starts, not bytes, so a match lying across the cursor is still found. With
  // 100 bytes, a pattern of 4 and the cursor at 10, the last start is 96: forward looks at 11..96,
  // then 0..10; backward at 9..0, then 96..10.
  const uint64_t lastStart = fileSize - n;
  auto range = [&](uint64_t first, uint64_t last) {
    Range r;
    r.empty = first > last || first > lastStart;
    r.first = first;
    r.last = std::min(last, lastStart);
    return r;
  };
  if (listing_) {
    parts_[0] = range(0, lastStart);
    parts_[1] = Range{};
  } else if (!backward_) {
    // At UINT64_MAX, cursor + 1 would wrap to 0 and both parts would cover the file.
    parts_[0] = cursor == UINT64_MAX ? Range{} : range(cursor + 1, lastStart);
    parts_[1] = range(0, cursor);
  } else {
    parts_[0] = cursor == 0 ? Range{} : range(0, cursor - 1);
    parts_[1] = range(cursor, lastStart);
  }
  for (const Range& r : parts_)
    if (!r.empty) total_ += r.last - r.first + 1;
  part_ = -1;
  if (!NextPart()) {
    Finish(none);
    return;
  }
  // The last start of a full block needs n - 1 bytes beyond it.
  buffer_.resize(blockBytes_ + n - 1);
}

bool BlockSearch::NextPart() {
  // A held block belongs to the part being left. When this returns false, part_ is past both
  // parts, so the caller must finish the search.
  haveBlock_ = false;
  while (++part_ < 2) {
    const Range& r = parts_[part_];
    if (r.empty) continue;
    next_ = backward_ ? r.last : r.first;
    return true;
  }
  return false;
}

bool BlockSearch::PassHole(const ExtentFinder& extents) {
  if (!extents) return false;
  const Range& r = parts_[part_];
  const uint64_t n = scanner_.size();
  uint64_t low = 0, high = 0;  // the starts whose bytes all lie in the hole
  if (!backward_) {
    const uint64_t end = HoleEndAt(extents, next_);
    if (end - next_ < n) return false;
    low = next_;
    // With n = 4, next_ = 100 and a hole ending at 200, starts 100..196 are passed; 197 is the
    // first whose bytes reach data.
    high = std::min(end - n, r.last);
  } else {
    // The hole that holds the last byte of next_'s match, down to its start.
    low = HoleStartBelow(extents, next_ + n - 1, r.first, std::max<uint64_t>(blockBytes_, n));
    if (low > next_) return false;
    high = next_;
  }
  done_ += high - low + 1;
  if (scanner_.MatchesZeros()) {
    if (listing_) {
      MatchAll(low, high);
    } else {
      // All starts in the run match, so the nearest in the search direction is the answer.
      match_ = backward_ ? high : low;
      Finish(State::kFound);
      return true;
    }
  }
  const bool partDone = backward_ ? low == r.first : high == r.last;
  if (!partDone) {
    next_ = backward_ ? low - 1 : high + 1;
  } else if (!NextPart()) {
    Finish(listing_ ? State::kListed : State::kNotFound);
  }
  return true;
}

void BlockSearch::MatchAll(uint64_t low, uint64_t high) {
  // Only the kept list is limited; the count takes in the whole run without a loop over it.
  for (uint64_t s = low; s <= high && kept_.size() < keep_; ++s) kept_.push_back(s);
  counted_ += high - low + 1;
}

uint64_t BlockSearch::BlockStarts(const ExtentFinder& extents, uint64_t remaining) const {
  const uint64_t count = std::min<uint64_t>(blockBytes_, remaining);
  if (!extents) return count;
  const uint64_t n = scanner_.size(), worth = HoleWorth(blockBytes_, scanner_.size());
  // Starts just before the hole stay in the block, since their matches may run into it; the read's
  // extra n - 1 bytes cover them.
  if (!backward_) return NextHoleStart(extents, next_, next_ + count, worth) - next_;
  // Downward: the block's starts from those whose bytes reach past the
  // last hole below next_'s match on.
  const uint64_t first = next_ - count + 1;
  const uint64_t holeEnd = LastHoleEnd(extents, first, next_ + n, worth);
  // With n = 4 and a hole ending at 150, the lowest start is 147, whose last byte is the first
  // after the hole. The test keeps the result from falling below first.
  const uint64_t low = holeEnd - first >= n - 1 ? holeEnd - (n - 1) : first;
  return next_ - low + 1;
}

// The block of starts that begins (forward) or ends (backward) at next_.
bool BlockSearch::ReadBlock(const BlockReader& read, const ExtentFinder& extents) {
  const Range& r = parts_[part_];
  const uint64_t n = scanner_.size();
  const uint64_t remaining = backward_ ? next_ - r.first + 1 : r.last - next_ + 1;
  const uint64_t count = BlockStarts(extents, remaining);
  const uint64_t first = backward_ ? next_ - count + 1 : next_;
  size_t got = 0;
  if (!read(first, buffer_.data(), static_cast<size_t>(count + n - 1), got)) {
    errorAt_ = first + got;
    return false;
  }
  haveBlock_ = true;
  blockFirst_ = first;
  blockStarts_ = static_cast<size_t>(count);
  blockGot_ = got;
  blockEndsPart_ = count == remaining || got < count + n - 1;  // a short read: the file ends here now
  return true;
}

SourceExtent BlockSearch::KnownExtent(const ExtentFinder& extents, uint64_t offset) {
  // A query inside the remembered data is answered from its tail, sparing a call to the finder for
  // each block of a long extent.
  if (offset >= knownData_.first && offset < knownData_.end) return {offset, knownData_.end, false};
  const SourceExtent e = extents(offset);
  if (!e.hole && e.first == offset && e.end > offset) knownData_ = e;
  return e;
}

BlockSearch::State BlockSearch::Step(const BlockReader& read, const ExtentFinder& extents) {
  if (state_ != State::kRunning) return state_;
  if (haveBlock_) return LookThrough();
  // An empty finder has to stay empty: PassHole and BlockStarts test for that, and a wrapper
  // around it would pass their test.
  const ExtentFinder known = extents ? ExtentFinder([this, &extents](uint64_t o) { return KnownExtent(extents, o); })
                                     : ExtentFinder{};
  if (PassHole(known)) return state_;
  if (!ReadBlock(read, known)) {
    Finish(State::kReadError);
    return state_;
  }
  return LookThrough();
}

BlockSearch::State BlockSearch::LookThrough() {
  // This step's starts, as places in the buffer: [low, high].
  const size_t at = static_cast<size_t>(next_ - blockFirst_);
  // With 250 starts in the block and steps of 100, forward takes 0..99, 100..199, 200..249;
  // backward takes 150..249, 50..149, 0..49.
  const size_t count = std::min(stepStarts_, backward_ ? at + 1 : blockStarts_ - at);
  const size_t low = backward_ ? at + 1 - count : at;
  const size_t high = low + count - 1;
  done_ += count;
  if (listing_) {
    ListStep(low, high);
  } else if (const size_t hit = backward_ ? scanner_.Last(buffer_.data(), blockGot_, low, high, &compared_)
                                          : scanner_.First(buffer_.data(), blockGot_, low, high, &compared_);
             hit != kNoMatch) {
    match_ = blockFirst_ + hit;
    Finish(State::kFound);
    return state_;
  }
  const bool blockDone = backward_ ? low == 0 : high + 1 == blockStarts_;
  if (!blockDone) {
    next_ = backward_ ? next_ - count : next_ + count;
    return state_;
  }
  if (!blockEndsPart_) {
    // Going down, blockFirst_ is above the part's first start here, so subtracting 1 cannot wrap.
    next_ = backward_ ? blockFirst_ - 1 : blockFirst_ + blockStarts_;
    haveBlock_ = false;
    return state_;
  }
  if (!NextPart()) Finish(listing_ ? State::kListed : State::kNotFound);
  return state_;
}

void BlockSearch::ListStep(size_t low, size_t high) {
  const uint64_t first = blockFirst_;
  scanner_.Each(
      buffer_.data(), blockGot_, low, high,
      [this, first](size_t start) {
        if (kept_.size() < keep_) kept_.push_back(first + start);
        ++counted_;
        // Returning true keeps the scan going after the list is full, so that later matches are
        // still counted.
        return true;
      },
      &compared_);
}
