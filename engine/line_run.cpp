/*
 * Read fetches a run and its optional context into one buffer and records how much of each part
 * arrived; Line then cuts single lines out by those counts, so Read has to come first.
 */
#include "engine/line_run.h"

#include <algorithm>

#include "engine/dump_line.h"

void LineRun::Read(const ByteSource& source, uint64_t first, size_t lines, bool context) {
  offset_ = first * kLineBytes;
  context_ = context;
  const size_t wanted = lines * kLineBytes;
  before_ = context ? static_cast<size_t>(std::min<uint64_t>(offset_, kContext)) : 0;
  const size_t tail = context ? kContext : 0;
  bytes_.resize(before_ + wanted + tail);
  size_t got = source.Read(offset_ - before_, bytes_.data(), bytes_.size()).got;
  if (got < before_) {
    // The bytes before the run could not be read: the run without them.
    before_ = 0;
    got = source.Read(offset_, bytes_.data(), wanted + tail).got;
  }
  got -= before_;
  got_ = std::min(got, wanted);
  // Context after the last line only when that line is whole.
  after_ = got_ == wanted ? got - got_ : 0;
}

LineBytes LineRun::Line(size_t i) const {
  const size_t start = i * kLineBytes;
  const size_t count = std::min<size_t>(kLineBytes, got_ - start);
  size_t before = 0, after = 0;
  if (context_) {
    // Every line before line i is whole, so 3 bytes do precede it.
    before = i > 0 ? kContext : before_;
    const size_t end = start + count;
    if (count == kLineBytes) after = end < got_ ? std::min(kContext, got_ - end) : after_;
  }
  const BYTE* first = bytes_.data() + before_ + start;
  return LineBytes{{first - before, before + count + after}, before, count, offset_ + start};
}
