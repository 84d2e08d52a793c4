/*
 * Splits the possible match starts into two ranges: first those on the side of the cursor that the
 * search heads for, then the rest, with the cursor's own offset. Each Step takes one block of
 * starts, and an exhausted range hands over to the next through NextPart. Once a result is set,
 * further steps return it without reading.
 */
#include "engine/block_search.h"

#include <algorithm>

#include "engine/pattern_scan.h"

BlockSearch::BlockSearch(SearchPattern pattern, uint64_t fileSize, uint64_t cursor, bool backward, size_t blockBytes)
    : pattern_(std::move(pattern)), backward_(backward), blockBytes_(std::max<size_t>(blockBytes, 1)) {
  const uint64_t n = pattern_.size();
  if (n == 0 || fileSize < n) {
    Finish(State::kNotFound);
    return;
  }
  // The last offset where the whole pattern fits; the size check above keeps the subtraction from
  // wrapping.
  const uint64_t lastStart = fileSize - n;
  auto range = [&](uint64_t first, uint64_t last) {
    Range r;
    r.empty = first > last || first > lastStart;
    r.first = first;
    r.last = std::min(last, lastStart);
    return r;
  };
  if (!backward_) {
    // Adding 1 to the largest offset would wrap to 0, hence the empty range. With 10 bytes, a
    // 3-byte pattern and cursor 2, the parts are 3..7 and 0..2.
    parts_[0] = cursor == UINT64_MAX ? Range{} : range(cursor + 1, lastStart);
    parts_[1] = range(0, cursor);
  } else {
    parts_[0] = cursor == 0 ? Range{} : range(0, cursor - 1);
    parts_[1] = range(cursor, lastStart);
  }
  for (const Range& r : parts_)
    if (!r.empty) total_ += r.last - r.first + 1;
  // NextPart increments before it looks, so -1 makes it begin with part 0.
  part_ = -1;
  if (!NextPart()) {
    Finish(State::kNotFound);
    return;
  }
  buffer_.resize(blockBytes_ + n - 1);
}

bool BlockSearch::NextPart() {
  while (++part_ < 2) {
    const Range& r = parts_[part_];
    if (r.empty) continue;
    next_ = backward_ ? r.last : r.first;
    return true;
  }
  return false;
}

BlockSearch::State BlockSearch::Step(const BlockReader& read) {
  if (state_ != State::kRunning) return state_;
  const Range& r = parts_[part_];
  const uint64_t n = pattern_.size();
  // The starts of this block: [first, first + count - 1].
  const uint64_t remaining = backward_ ? next_ - r.first + 1 : r.last - next_ + 1;
  const uint64_t count = std::min<uint64_t>(blockBytes_, remaining);
  const uint64_t first = backward_ ? next_ - count + 1 : next_;
  size_t got = 0;
  if (!read(first, buffer_.data(), static_cast<size_t>(count + n - 1), got)) {
    errorAt_ = first;
    Finish(State::kReadError);
    return state_;
  }
  const size_t hit = backward_ ? FindLastMatch(pattern_, buffer_.data(), got, 0)
                               : FindFirstMatch(pattern_, buffer_.data(), got, static_cast<size_t>(count - 1));
  done_ += count;
  if (hit != kNoMatch && hit < count) {
    match_ = first + hit;
    Finish(State::kFound);
    return state_;
  }
  const bool partEnds = count == remaining || got < count + n - 1;  // a short read: the file ends here now
  if (!partEnds) {
    // Going backward, first - 1 cannot wrap, because unsearched starts of this part still lie
    // below first.
    next_ = backward_ ? first - 1 : first + count;
    return state_;
  }
  if (!NextPart()) Finish(State::kNotFound);
  return state_;
}
