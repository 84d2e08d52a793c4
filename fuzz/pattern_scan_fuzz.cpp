// The search scanner on any pattern over any bytes, the patterns the Find
// dialog refuses included ("??" at every position, wildcard entries fewer
// or more than the bytes, any size).  The input is a header of six bytes:
// flags (bit 0: letter case ignored), the pattern's size (two bytes,
// little-endian), the number of wildcard entries as a difference from the
// size (signed), and where the range of starts begins and ends, each as a
// share of the data (one byte); then the pattern's bytes, one bit a
// position for "??" (ceil(size / 8) bytes), and the data.  Every match of
// the range, the first, the last and every match downward are those of a
// plain loop over every start; the work stays within its linear bound;
// the data is a buffer of its own exact size, so that a read past it is
// caught by the sanitizers.
#include <algorithm>
#include <vector>

#include "engine/pattern_scan.h"
#include "fuzz/fuzz_target.h"

namespace {

uint8_t Lower(uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + 32) : c; }

bool PlainMatchAt(const SearchPattern& p, const std::vector<uint8_t>& data, size_t s) {
  if (s + p.size() > data.size()) return false;
  for (size_t j = 0; j < p.size(); ++j) {
    if (j < p.any.size() && p.any[j]) continue;
    if (p.foldCase ? Lower(data[s + j]) != Lower(p.bytes[j]) : data[s + j] != p.bytes[j]) return false;
  }
  return true;
}

size_t Share(uint8_t share, size_t length) { return length * share / 255; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  constexpr size_t kHeader = 6;
  if (size < kHeader) return 0;
  const uint8_t* in = input + kHeader;
  size_t left = size - kHeader;
  SearchPattern p;
  p.foldCase = (input[0] & 1) != 0;
  const size_t n = std::min<size_t>(input[1] | (input[2] << 8), left);
  p.bytes.assign(in, in + n);
  in += n;
  left -= n;
  const size_t wildcardBytes = std::min((n + 7) / 8, left);
  const long anyCount = std::max(0L, static_cast<long>(n) + static_cast<int8_t>(input[3]));
  for (long j = 0; j < anyCount; ++j) {
    const size_t byte = static_cast<size_t>(j) / 8;
    p.any.push_back(byte < wildcardBytes && ((in[byte] >> (j % 8)) & 1) != 0);
  }
  in += wildcardBytes;
  left -= wildcardBytes;
  const std::vector<uint8_t> data(in, in + left);
  const size_t from = Share(input[4], data.size());
  const size_t last = input[5] == 255 ? SIZE_MAX : Share(input[5], data.size());

  std::vector<size_t> want;
  if (n > 0)
    for (size_t s = from; s <= last && s < data.size(); ++s)
      if (PlainMatchAt(p, data, s)) want.push_back(s);

  const PatternScanner scanner(p);
  std::vector<size_t> up, down;
  uint64_t work = 0;
  const size_t endUp = scanner.Each(data.data(), data.size(), from, last, [&](size_t s) { return up.push_back(s), true; },
                                    &work);
  const size_t endDown =
      scanner.EachBackward(data.data(), data.size(), from, last, [&](size_t s) { return down.push_back(s), true; });
  std::reverse(down.begin(), down.end());
  FUZZ_CHECK(endUp == kNoMatch && endDown == kNoMatch);
  FUZZ_CHECK(up == want);
  FUZZ_CHECK(down == want);
  FUZZ_CHECK(scanner.First(data.data(), data.size(), from, last) == (want.empty() ? kNoMatch : want.front()));
  FUZZ_CHECK(scanner.Last(data.data(), data.size(), from, last) == (want.empty() ? kNoMatch : want.back()));
  const size_t lastValid = data.size() < n ? 0 : std::min(last, data.size() - n);
  const size_t starts = n == 0 || data.size() < n || from > lastValid ? 0 : lastValid - from + 1;
  FUZZ_CHECK(work <= ScanWorkBound(starts, n));
  return 0;
}
