#include "engine/bit_parallel_scan.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

// The state after one more byte, kept inverted (0 for a prefix that
// matches, which spares an operation a word): shifted up by one position,
// which begins a match of the first position (a 0 shifted in), and set
// where the position refuses the byte.
template <class State>
void Advance(State& state, size_t words, const uint64_t* refuses) {
#pragma GCC unroll 4
  for (size_t w = words - 1; w > 0; --w) state[w] = (state[w] << 1) | (state[w - 1] >> 63) | refuses[w];
  state[0] = (state[0] << 1) | refuses[0];
}

// Runs over `count` bytes, byte(k) the k-th of them; after the k-th byte
// the pattern has matched when the state's top bit is set, and found is
// told start(k).  W words known at compile time (the state then stays in
// registers), or, with W 0, `words` at run time.
template <size_t W, class ByteAt, class StartAt>
size_t Run(const std::vector<uint64_t>& table, size_t size, size_t words, size_t count, ByteAt byte, StartAt start,
           const MatchSink& found) {
  using State = std::conditional_t<W != 0, std::array<uint64_t, W>, std::vector<uint64_t>>;
  State state{};
  if constexpr (W == 0) state.resize(words);
  std::fill(state.begin(), state.end(), ~uint64_t{0});
  const size_t n = W != 0 ? W : words;
  const size_t topWord = n - 1;  // a constant index where W is known
  const uint64_t topBit = uint64_t{1} << ((size - 1) % 64);
  const uint64_t* refuses = table.data();
  for (size_t k = 0; k < count; ++k) {
    Advance(state, n, refuses + size_t{byte(k)} * n);
    if ((state[topWord] & topBit) == 0 && !found(start(k))) return start(k);
  }
  return SIZE_MAX;
}

template <class ByteAt, class StartAt>
size_t RunAnyWidth(const std::vector<uint64_t>& table, size_t size, size_t words, size_t count, ByteAt byte,
                   StartAt start, const MatchSink& found) {
  switch (words) {
    case 1: return Run<1>(table, size, words, count, byte, start, found);
    case 2: return Run<2>(table, size, words, count, byte, start, found);
    case 3: return Run<3>(table, size, words, count, byte, start, found);
    case 4: return Run<4>(table, size, words, count, byte, start, found);
    default: return Run<0>(table, size, words, count, byte, start, found);
  }
}

}  // namespace

BitParallelScan::BitParallelScan(const ByteClasses& classes)
    : size_(classes.size()), words_((classes.size() + 63) / 64) {
  forward_.assign(256 * words_, ~uint64_t{0});
  backward_.assign(256 * words_, ~uint64_t{0});
  for (size_t j = 0; j < size_; ++j) {
    const size_t reversed = size_ - 1 - j;
    for (unsigned b = 0; b < 256; ++b) {
      if (!classes.Accepts(j, static_cast<uint8_t>(b))) continue;
      forward_[b * words_ + j / 64] &= ~(uint64_t{1} << (j % 64));
      backward_[b * words_ + reversed / 64] &= ~(uint64_t{1} << (reversed % 64));
    }
  }
}

size_t BitParallelScan::Forward(const uint8_t* data, size_t from, size_t last, const MatchSink& found) const {
  if (size_ == 0 || from > last) return SIZE_MAX;
  // The bytes from..last + size - 1; a match ends at the k-th of them.
  const uint8_t* bytes = data + from;
  const size_t size = size_;
  return RunAnyWidth(
      forward_, size_, words_, last - from + size_, [bytes](size_t k) { return bytes[k]; },
      [from, size](size_t k) { return from + k + 1 - size; }, found);
}

size_t BitParallelScan::Backward(const uint8_t* data, size_t first, size_t last, const MatchSink& found) const {
  if (size_ == 0 || first > last) return SIZE_MAX;
  // The bytes from last + size - 1 down to first; a match starts at the
  // k-th of them.
  const uint8_t* top = data + last + size_ - 1;
  const size_t end = last + size_ - 1;
  return RunAnyWidth(
      backward_, size_, words_, last - first + size_, [top](size_t k) { return *(top - k); },
      [end](size_t k) { return end - k; }, found);
}
