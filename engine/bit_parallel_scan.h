// A search whose work is linear in the bytes looked at, whatever the
// pattern and the bytes: the bit-parallel "shift-or" method.  The state
// holds one bit per pattern position (64 to a word): after the byte at i,
// bit j is clear when the pattern's first j + 1 positions accept the bytes
// that end at i.  Each byte is read once and costs one shift and one OR
// per word, so a pattern of 256 bytes costs four words a byte, "??" and
// letters of either case included.  Backward, the same runs over the bytes
// from the top down with the pattern reversed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/byte_classes.h"

class BitParallelScan {
 public:
  explicit BitParallelScan(const ByteClasses& classes);

  size_t Words() const { return words_; }
  // Each start s in [from, last] at which the pattern matches, upward, to
  // found; returns the start at which found said stop, or SIZE_MAX.  Reads
  // data[from, last + size).
  size_t Forward(const uint8_t* data, size_t from, size_t last, const MatchSink& found) const;
  // The same downward from last.
  size_t Backward(const uint8_t* data, size_t first, size_t last, const MatchSink& found) const;

 private:
  size_t size_;
  size_t words_;
  // For each byte value, words_ words: a bit set for each position that
  // refuses it, in pattern order (forward_) and reversed (backward_).
  std::vector<uint64_t> forward_;
  std::vector<uint64_t> backward_;
};
