// Find All against a plain reference over random files: every start that
// matches, in order, across block boundaries and steps of part of a block,
// with "??", letter case and overlapping occurrences; the list bounded to
// its first matches while the count goes on; a read error keeps what was
// found.  And what the results window says of them.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/block_search.h"
#include "engine/find_all_text.h"
#include "engine/search_pattern.h"

namespace {

using State = BlockSearch::State;

std::vector<uint64_t> Reference(const std::vector<uint8_t>& file, const SearchPattern& p) {
  std::vector<uint64_t> out;
  for (uint64_t s = 0; s + p.size() <= file.size(); ++s)
    if (p.MatchesAt(file.data() + s)) out.push_back(s);
  return out;
}

struct Listed {
  State state;
  std::vector<uint64_t> kept;
  uint64_t counted;
};

// Reads fail from `failAt` on.
Listed ListAll(const std::vector<uint8_t>& file, const SearchPattern& p, size_t keep, size_t block, size_t step,
               uint64_t failAt = UINT64_MAX) {
  BlockSearch s = BlockSearch::EveryMatch(p, file.size(), keep, block, step);
  const BlockReader read = [&](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    EXPECT_LE(count, block + p.size() - 1);
    const uint64_t end = std::min<uint64_t>(file.size(), failAt);
    got = offset >= end ? 0 : static_cast<size_t>(std::min<uint64_t>(count, end - offset));
    std::memcpy(out, file.data() + offset, got);
    return offset + count <= failAt || file.size() <= failAt;
  };
  size_t steps = 0;
  while (s.Step(read) == State::kRunning) ++steps;
  EXPECT_LE(steps, (file.size() / block + 1) * ((block - 1) / step + 1)) << "every step looks at starts";
  return {s.Current(), s.Kept(), s.Counted()};
}

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t size, int alphabet) {
  std::uniform_int_distribution<int> byte(0, alphabet - 1);
  std::vector<uint8_t> out(size);
  for (uint8_t& b : out) b = static_cast<uint8_t>('a' + byte(rng));
  return out;
}

TEST(FindAll, EveryMatchOfRandomFilesInOrder) {
  std::mt19937 rng(33);
  struct Shape {
    size_t size;
    int alphabet;
    size_t block;
    size_t step;
  };
  const Shape shapes[] = {{0, 2, 64, 64}, {1, 2, 64, 64}, {500, 2, 7, 3}, {4000, 3, 64, 17},
                          {10000, 4, 1000, 1000}, {70000, 2, 4096, 333}, {300000, 26, kSearchBlockBytes, 1u << 20}};
  const char* texts[] = {"a", "ab", "aa", "aba", "abcd", "bbbbbbbb"};
  for (const Shape& shape : shapes) {
    const std::vector<uint8_t> file = RandomBytes(rng, shape.size, shape.alphabet);
    std::vector<SearchPattern> patterns;
    for (const char* t : texts) patterns.push_back(ParseTextPattern(t, true).pattern);
    patterns.push_back(ParseTextPattern("AB", false).pattern);   // either case
    patterns.push_back(ParseHexPattern("61 ?? 61").pattern);     // a wildcard
    patterns.push_back(ParseHexPattern("62 ??").pattern);        // one at the end
    for (const SearchPattern& p : patterns) {
      ASSERT_GT(p.size(), 0u);
      const std::vector<uint64_t> want = Reference(file, p);
      const Listed got = ListAll(file, p, kFindAllListed, shape.block, shape.step);
      EXPECT_EQ(got.state, State::kListed);
      EXPECT_EQ(got.kept, want) << shape.size << " bytes, blocks of " << shape.block << ", pattern of " << p.size();
      EXPECT_EQ(got.counted, want.size());
    }
  }
}

TEST(FindAll, TheListHoldsTheFirstMatchesAndTheCountGoesOn) {
  std::mt19937 rng(7);
  const std::vector<uint8_t> file = RandomBytes(rng, 200000, 2);
  const SearchPattern p = ParseTextPattern("ab", true).pattern;
  const std::vector<uint64_t> all = Reference(file, p);
  ASSERT_GT(all.size(), 40000u);
  for (size_t keep : {size_t{0}, size_t{1}, size_t{1000}, all.size() - 1, all.size(), all.size() + 5}) {
    const Listed got = ListAll(file, p, keep, 4096, 1000);
    EXPECT_EQ(got.counted, all.size()) << keep;
    const size_t listed = std::min(keep, all.size());
    EXPECT_EQ(got.kept, std::vector<uint64_t>(all.begin(), all.begin() + static_cast<ptrdiff_t>(listed))) << keep;
  }
}

TEST(FindAll, AReadErrorStopsTheListWithWhatWasFound) {
  std::vector<uint8_t> file(50000, 'x');
  for (size_t at : {10u, 5000u, 20000u, 40000u}) std::memcpy(file.data() + at, "GNU", 3);
  const Listed got = ListAll(file, ParseTextPattern("GNU", true).pattern, kFindAllListed, 8192, 8192, 24576);
  EXPECT_EQ(got.state, State::kReadError);
  // The third block (16384 on, with the two bytes after it) cannot be read whole.
  EXPECT_EQ(got.kept, (std::vector<uint64_t>{10, 5000}));
  EXPECT_EQ(got.counted, 2u);
}

TEST(FindAllText, TitleRowsAndTheNoteOfWhatIsNotListed) {
  EXPECT_EQ(FindAllTitle(1204, "\"GNU\"", FindAllPhase::kDone), "Find All: 1,204 matches for \"GNU\"");
  EXPECT_EQ(FindAllTitle(1, "4D 5A", FindAllPhase::kDone), "Find All: 1 match for 4D 5A");
  EXPECT_EQ(FindAllTitle(0, "\"x\"", FindAllPhase::kSearching), "Find All: 0 matches for \"x\" (searching)");
  EXPECT_EQ(FindAllTitle(12, "\"x\"", FindAllPhase::kCancelled), "Find All: 12 matches for \"x\" (cancelled)");
  EXPECT_EQ(FindAllTitle(3, "\"x\"", FindAllPhase::kStopped), "Find All: 3 matches for \"x\" (stopped)");
  EXPECT_EQ(UnlistedNote(100000, 100000), "");
  EXPECT_EQ(UnlistedNote(123456, 100000), "(and 23,456 more, not listed)");
  EXPECT_EQ(HexColumn(0x1F3E0), "0001F3E0");
  EXPECT_EQ(HexColumn(uint64_t{0x123456789A}), "123456789A");
  EXPECT_EQ(DecimalColumn(127968), "#127968");
  const uint8_t bytes[] = {'G', 'N', 'U', 0, 0x7F, 0x80, ' ', '~'};
  EXPECT_EQ(TextColumn(bytes), "GNU... ~");
  struct Context {
    uint64_t match;
    size_t size;
    uint64_t fileSize;
    uint64_t start;
  };
  const Context cases[] = {
      {100, 4, 1000, 94},   // six bytes before, the match, six after
      {100, 3, 1000, 94},   // an odd size: the extra byte after
      {2, 4, 1000, 0},      // at the start of the file
      {995, 4, 1000, 984},  // the 16 bytes end at the file's end
      {100, 40, 1000, 100}, // a match longer than the row begins it
      {3, 2, 10, 0},        // a file shorter than a row
  };
  for (const Context& c : cases) EXPECT_EQ(ContextStart(c.match, c.size, c.fileSize), c.start) << c.match;
}

}  // namespace
