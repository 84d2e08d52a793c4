/*
 * Turns the results of a file comparison into one-line English phrases; the functions work from
 * their arguments alone and keep no state.
 */
#include "engine/compare_text.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Only 1 takes the singular, so 0 reads "0 bytes".
std::string Counted(uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string DescribeRun(const DifferenceRun& run) {
  char at[64];
  // The longest result, with 16 hex and 20 decimal digits, is 58 characters plus the terminator,
  // so it fits.
  std::snprintf(at, sizeof at, "difference at 0x%" PRIX64 " (#%" PRIu64 "), ", run.offset, run.offset);
  return at + Counted(run.length, "byte", "bytes");
}

std::string DescribeCounts(const DifferenceCounts& counts, const PairSizes& sizes) {
  if (counts.bytes == 0) return "the files are equal (" + Counted(sizes.first, "byte", "bytes") + ")";
  const std::string lengths = sizes.first == sizes.second
                                  ? "both files are " + Counted(sizes.first, "byte", "bytes") + " long"
                                  : "the files are " + std::to_string(sizes.first) + " and " +
                                        std::to_string(sizes.second) + " bytes long";
  return Counted(counts.runs, "run", "runs") + ", " + Counted(counts.bytes, "byte", "bytes") + " differ; " + lengths;
}

std::string DescribeCompareProgress(uint64_t done, uint64_t total) {
  // A total of 0 counts as fully done, which also keeps 0 / 0 out of the text.
  const double share = total == 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total);
  char text[96];
  std::snprintf(text, sizeof text, "Comparing: %.1f%% of %.1f GiB   (Esc cancels)", share,
                static_cast<double>(total) / (1 << 30));
  return text;
}
