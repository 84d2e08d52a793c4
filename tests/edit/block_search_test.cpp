// The search against a plain reference search over random files: text and
// hex patterns, "??", letter case, matches at the first and last byte and
// across block boundaries, steps of part of a block, overlapping
// occurrences, backwards, the wrap and no match; every step bounded; and
// the patterns the dialog refuses.
#include "engine/block_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <optional>
#include <random>
#include <vector>

#include "engine/pattern_scan.h"
#include "engine/search_pattern.h"

namespace {

using State = BlockSearch::State;

// The reference: every start in search order, checked byte by byte.
std::optional<uint64_t> Reference(const std::vector<uint8_t>& file, const SearchPattern& p, uint64_t cursor,
                                  bool backward) {
  const uint64_t n = p.size(), size = file.size();
  // The patterns used here have at least one byte, so an empty file ends here too and the
  // remainder by size below never divides by zero.
  if (size < n) return std::nullopt;
  // The length test comes first, so MatchesAt is not called where the pattern would run past the
  // file's end. A match does not join the last bytes to the first.
  auto at = [&](uint64_t s) { return s + n <= size && p.MatchesAt(file.data() + s); };
  for (uint64_t k = 1; k <= size; ++k) {
    // k runs from 1 to size, so the cursor's own start comes last. With size 10 and cursor 3,
    // forward looks at 4 to 9 and then 0 to 3, backward at 2, 1, 0 and then 9 down to 3. Adding
    // size before taking k away keeps the unsigned sum from going below zero.
    const uint64_t s = backward ? (cursor + size - k) % size : (cursor + k) % size;
    if (at(s)) return s;
  }
  return std::nullopt;
}

struct Outcome {
  State state;
  uint64_t match;
  bool wrapped;
  size_t blocks;
};

// Runs one search to its end over a file held in memory. Block and step are counted in starts, not
// bytes, so small values put many block and step edges into a small file.
Outcome Search(const std::vector<uint8_t>& file, const SearchPattern& p, uint64_t cursor, bool backward,
               size_t block, size_t step = kSearchStepStarts) {
  BlockSearch s(p, file.size(), cursor, backward, block, step);
  size_t blocks = 0;
  const BlockReader read = [&](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    ++blocks;
    // The last start of a block needs the p.size() - 1 bytes after it. With 16 starts and a
    // pattern of 4 bytes a read may therefore ask for 19 bytes, and no more.
    EXPECT_LE(count, block + p.size() - 1);  // one buffer, whatever the file's size
    // Near the end of the file the reader delivers fewer bytes than asked and still returns true.
    // The offset is tested first, because the unsigned difference would wrap round for an offset
    // past the end.
    got = offset >= file.size() ? 0 : std::min<size_t>(count, file.size() - offset);
    std::memcpy(out, file.data() + offset, got);
    return true;
  };
  while (s.Step(read) == State::kRunning) {
  }
  return {s.Current(), s.MatchOffset(), s.Wrapped(), blocks};
}

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t size, int alphabet) {
  std::vector<uint8_t> out(size);
  std::uniform_int_distribution<int> byte(0, alphabet - 1);
  // An alphabet of 256 gives any byte value. Otherwise the byte is a letter, made a capital by
  // taking 32 away for about half of them, so that folded and exact searches have different
  // matches to find.
  for (uint8_t& b : out) b = static_cast<uint8_t>(alphabet == 256 ? byte(rng) : 'a' + byte(rng) % 26 - (byte(rng) % 2) * 32);
  return out;
}

// A bad pattern is reported with its text, but the test runs on with whatever the parser returned.
SearchPattern Hex(const char* text) {
  const ParsedPattern p = ParseHexPattern(text);
  EXPECT_EQ(p.error, "") << text;
  return p.pattern;
}

SearchPattern Text(const char* text, bool matchCase) { return ParseTextPattern(text, matchCase).pattern; }

// ---- Fixed cases: where the match lies -------------------------------------

struct PlaceCase {
  // The values of match and wrapped are compared only when state is kFound; in the other rows they
  // are fillers.
  const char* what;
  std::vector<uint8_t> file;
  SearchPattern pattern;
  uint64_t cursor;
  bool backward;
  size_t block;
  State state;
  uint64_t match;
  bool wrapped;
};

std::vector<uint8_t> Bytes(std::initializer_list<int> b) { return std::vector<uint8_t>(b.begin(), b.end()); }

// The caller must see that at plus the length of what is no more than size, since the copy does
// not check it. In a file of 100, three bytes may start at 97 at the latest.
std::vector<uint8_t> ZerosWith(size_t size, size_t at, std::vector<uint8_t> what) {
  std::vector<uint8_t> out(size, 0);
  std::copy(what.begin(), what.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  return out;
}

TEST(BlockSearch, FindsMatchesWhereverTheyLie) {
  const std::vector<uint8_t> abc = ZerosWith(100, 0, {'A', 'B', 'C'});
  // The search begins beside the cursor, not on it. So a match at 0 with the cursor at 0 is found
  // after a full turn and counts as wrapped, and "aa" in "aaaaa" from 1 is found at 2, though it
  // overlaps the one at 1. The row for a block boundary puts four bytes at 14 to 17, on both sides
  // of 16.
  const PlaceCase cases[] = {
      {"first byte, wrapping from the cursor on it", abc, Hex("41 42 43"), 0, false, 16, State::kFound, 0, true},
      {"first byte, backward from the cursor after it", abc, Hex("414243"), 50, true, 16, State::kFound, 0, false},
      {"last bytes", ZerosWith(100, 97, {1, 2, 3}), Hex("01 02 03"), 0, false, 16, State::kFound, 97, false},
      {"the last byte alone", ZerosWith(100, 99, {7}), Hex("07"), 0, false, 16, State::kFound, 99, false},
      {"across a block boundary", ZerosWith(100, 14, {9, 8, 7, 6}), Hex("09 08 07 06"), 0, false, 16, State::kFound, 14,
       false},
      {"across a boundary backward", ZerosWith(100, 62, {9, 8, 7, 6}), Hex("09080706"), 99, true, 16, State::kFound, 62,
       false},
      {"overlapping: the next start after the cursor", Bytes({'a', 'a', 'a', 'a', 'a'}), Text("aa", true), 1, false, 2,
       State::kFound, 2, false},
      {"overlapping backward", Bytes({'a', 'a', 'a', 'a', 'a'}), Text("aaa", true), 2, true, 2, State::kFound, 1, false},
      {"wildcard", Bytes({1, 2, 3, 4, 5, 1, 9, 3}), Hex("01 ?? 03"), 0, false, 3, State::kFound, 5, false},
      {"leading wildcard", Bytes({5, 7, 5, 8}), Hex("?? 08"), 0, false, 4, State::kFound, 2, false},
      {"case folded", Bytes({'x', 'H', 'e', 'L', 'l', 'O'}), Text("hello", false), 0, false, 4, State::kFound, 1, false},
      {"case kept", Bytes({'x', 'H', 'e', 'L', 'l', 'O', 'h', 'e', 'l', 'l', 'o'}), Text("hello", true), 0, false, 4,
       State::kFound, 6, false},
      {"wraps forward to a match before the cursor", ZerosWith(100, 10, {5}), Hex("05"), 40, false, 16, State::kFound,
       10, true},
      {"wraps backward to a match after the cursor", ZerosWith(100, 80, {5}), Hex("05"), 40, true, 16, State::kFound, 80,
       true},
      {"the cursor's own match is the last one looked at", ZerosWith(100, 40, {5}), Hex("05"), 40, false, 16,
       State::kFound, 40, true},
      {"not found", ZerosWith(100, 0, {1}), Hex("02"), 0, false, 16, State::kNotFound, 0, false},
      {"pattern longer than the file", Bytes({1, 2}), Hex("01 02 03"), 0, false, 16, State::kNotFound, 0, false},
      {"empty file", {}, Hex("01"), 0, false, 16, State::kNotFound, 0, false},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome got = Search(c.file, c.pattern, c.cursor, c.backward, c.block);
    EXPECT_EQ(got.state, c.state);
    if (c.state != State::kFound) continue;
    EXPECT_EQ(got.match, c.match);
    EXPECT_EQ(got.wrapped, c.wrapped);
  }
}

// ---- Random files against the reference ------------------------------------

TEST(BlockSearch, AgreesWithAPlainSearchOnRandomFiles) {
  // A fixed seed makes the generator give the same numbers in every run, so a round that fails can
  // be repeated with the same library.
  std::mt19937 rng(18);
  for (int round = 0; round < 400; ++round) {
    // Odd rounds search for text in a file of letters, even rounds for raw bytes. Of the odd ones,
    // those with round % 4 == 1 keep the case and the others fold it.
    const bool letters = round % 2 == 1;
    const size_t size = std::uniform_int_distribution<size_t>(0, 3000)(rng);
    const std::vector<uint8_t> file = RandomBytes(rng, size, letters ? 26 : 256);
    // A pattern taken from the file (so it is often there), sometimes altered.
    const size_t n = std::uniform_int_distribution<size_t>(1, letters ? 4 : 3)(rng);
    SearchPattern p;
    // A file shorter than the pattern has no n bytes to copy, so such a round takes the random
    // pattern below, even with letters. The test also keeps size - n from wrapping round.
    if (letters && size >= n) {
      const size_t at = std::uniform_int_distribution<size_t>(0, size - n)(rng);
      p = ParseTextPattern(std::string(file.begin() + static_cast<std::ptrdiff_t>(at),
                                       file.begin() + static_cast<std::ptrdiff_t>(at + n)),
                           round % 4 == 1)
              .pattern;
    } else {
      p.bytes.resize(n);
      p.any.assign(n, false);
      for (size_t i = 0; i < n; ++i) {
        p.bytes[i] = static_cast<uint8_t>(rng());
        // About a quarter of the places become wildcards. A pattern of one byte gets none, as it
        // would then have nothing left to compare.
        p.any[i] = n > 1 && rng() % 4 == 0;
      }
      // Chance may still make a wildcard of each place. One is turned back into a byte, which
      // keeps to the rule the hex parser enforces: at least one byte must be given.
      if (std::all_of(p.any.begin(), p.any.end(), [](bool a) { return a; })) p.any[0] = false;
    }
    // The cursor has to lie inside the file. An empty file gets 0, because size - 1 would wrap
    // round to a huge number.
    const uint64_t cursor = size == 0 ? 0 : std::uniform_int_distribution<uint64_t>(0, size - 1)(rng);
    const bool backward = rng() % 2 == 0;
    const size_t block = std::uniform_int_distribution<size_t>(1, 700)(rng);
    // About half of the rounds look at a whole block in one step. The others take a step from 1 to
    // block, so a step can end inside a block and the next must go on from there.
    const size_t step = rng() % 2 == 0 ? block : std::uniform_int_distribution<size_t>(1, block)(rng);
    SCOPED_TRACE(testing::Message() << "round " << round << " size " << size << " cursor " << cursor << " backward "
                                    << backward << " block " << block << " step " << step);
    const std::optional<uint64_t> want = Reference(file, p, cursor, backward);
    const Outcome got = Search(file, p, cursor, backward, block, step);
    // The round stops the test here when the two disagree on whether there is a match, as the
    // offsets would then mean nothing.
    ASSERT_EQ(got.state, want ? State::kFound : State::kNotFound);
    if (want) {
      EXPECT_EQ(got.match, *want);
      // Forward, a match at or before the cursor can only be reached past the file's end; backward
      // it is one at or after the cursor. The equal case is the cursor's own match, the last start
      // looked at. From cursor 40, a match at 10 has wrapped going forward and not going backward.
      EXPECT_EQ(got.wrapped, backward ? *want >= cursor : *want <= cursor);
    }
  }
}

TEST(BlockSearch, AReadErrorEndsItNamingTheBlock) {
  const SearchPattern p = Hex("AB");
  // The pattern is one byte long, so a block of 100 starts needs no bytes beyond them. The reads
  // begin at 1, 101, 201 and 301, and the fourth is the first at or past 300, so it fails.
  BlockSearch s(p, 1000, 0, false, 100);  // blocks of starts 1-100, 101-200, ...
  const BlockReader failAt300 = [](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    if (offset >= 300) return false;
    std::memset(out, 0, count);
    got = count;
    return true;
  };
  while (s.Step(failAt300) == State::kRunning) {
  }
  EXPECT_EQ(s.Current(), State::kReadError);
  EXPECT_EQ(s.ErrorOffset(), 301u);  // the starts after the cursor begin at 1
}

// A reader that delivered part of a block before the place it could not
// read: the search names that place, not the block's start.
TEST(BlockSearch, AReadErrorNamesThePlaceWhereTheBytesStopped) {
  BlockSearch s(Hex("AB"), 1000, 0, false, 100);
  const BlockReader failAt333 = [](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    // The clamp counts the bytes of the read that lie before 333. At offset 1 it gives 101, so all
    // 100 are delivered; at 301 it leaves 333, so 32 are, and the read fails. The search adds
    // those 32 to 301 and names 333.
    got = static_cast<size_t>(std::clamp<uint64_t>(333, offset, offset + count) - offset);
    std::memset(out, 0, got);
    return got == count;
  };
  while (s.Step(failAt333) == State::kRunning) {
  }
  EXPECT_EQ(s.Current(), State::kReadError);
  EXPECT_EQ(s.ErrorOffset(), 333u);
}

TEST(BlockSearch, ProgressCountsTheStartsLookedAt) {
  BlockSearch s(Hex("AB CD"), 1000, 499, false, 100);
  // A pattern of two bytes has 1000 - 2 + 1 = 999 possible starts, 0 to 998.
  EXPECT_EQ(s.Total(), 999u);  // every start but the last byte's (too short)
  const BlockReader zeros = [](uint64_t, uint8_t* out, size_t count, size_t& got) {
    std::memset(out, 0, count);
    got = count;
    return true;
  };
  s.Step(zeros);
  EXPECT_EQ(s.Done(), 100u);
  while (s.Step(zeros) == State::kRunning) {
  }
  // The search began in the middle at 499 and wrapped, yet the count comes out exact: no start is
  // left out or counted twice.
  EXPECT_EQ(s.Done(), s.Total());
}

// Every step looks at no more starts than its bound and compares no more
// bytes than the scanner's linear bound for them, reading at most one
// block, on the worst patterns for a filter-and-compare search over a
// 64 GiB file of zeros: a slice of steps then ends on time.
TEST(BlockSearch, AStepIsBoundedWhateverThePattern) {
  constexpr uint64_t kFileSize = uint64_t{64} << 30;
  // A block holds four steps, so one read must serve four calls of Step. The file exists only as
  // the zeros its reader hands out, and just one block of them is asked for at a time.
  constexpr size_t kBlock = size_t{4} << 20, kStep = size_t{1} << 20;
  std::string zerosThenOne, spacedZeros;
  // This makes 254 zeros, then 01 and 00: 256 bytes, the longest pattern allowed. In a file of
  // zeros it fails only near its end, so a plain comparison would go through some 255 bytes at
  // each start.
  for (int i = 0; i < 254; ++i) zerosThenOne += "00 ";
  zerosThenOne += "01 00";
  for (int i = 0; i < 120; ++i) spacedZeros += "00 ?? ";
  spacedZeros += "00 00";  // a match at every start
  const SearchPattern patterns[] = {Hex(zerosThenOne.c_str()), Hex(spacedZeros.c_str()), Hex("00")};
  for (const SearchPattern& p : patterns) {
    SCOPED_TRACE(p.size());
    // Going backward from cursor 0 wraps at once, so the first starts looked at are those at the
    // end of the file.
    BlockSearch s(p, kFileSize, 0, true, kBlock, kStep);  // backward: the last block first
    int reads = 0;
    const BlockReader zeros = [&](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
      ++reads;
      got = static_cast<size_t>(std::min<uint64_t>(count, kFileSize - offset));
      std::memset(out, 0, got);
      return true;
    };
    // A pattern that is found ends the loop early, after which Step is not called again.
    for (int step = 0; step < 12 && s.Current() == State::kRunning; ++step) {
      const uint64_t done = s.Done(), compared = s.Compared();
      const int readsBefore = reads;
      s.Step(zeros);
      EXPECT_LE(s.Done() - done, kStep);
      // The bound depends on the number of starts and the pattern's length, not on the bytes met.
      // It is held against the difference made by this one step, not against the running total.
      EXPECT_LE(s.Compared() - compared, ScanWorkBound(kStep, p.size()));
      EXPECT_LE(reads - readsBefore, 1);
    }
    // Only the pattern ending in 01 00 has 256 bytes, and it has no match in zeros. Its 12 steps
    // of 1 MiB cover 12 MiB of starts, which is three blocks of 4 MiB and so three reads. The
    // other two match at the first start that has room for them.
    if (p.size() == 256) {
      EXPECT_EQ(s.Current(), State::kRunning);
      EXPECT_EQ(s.Done(), 12 * kStep);  // four steps a block
      EXPECT_EQ(reads, 3);
    } else {
      EXPECT_EQ(s.Current(), State::kFound);
    }
  }
}

// ---- Patterns --------------------------------------------------------------

struct PatternCase {
  const char* text;
  // Held as int, so that -1 cannot be confused with the byte FF.
  std::vector<int> bytes;  // -1 for "??"
  const char* error;       // part of the message, or null for a pattern
};

TEST(SearchPattern, HexPairsWithOrWithoutBlanks) {
  // Blanks may stand between pairs but not inside one, so "4 D" is refused like "4D5". Places in
  // the messages count from 1: in "00 zz" the bad pair is at character 4. A wildcard takes both
  // digits, so "?0" is no half wildcard.
  const PatternCase cases[] = {
      {"4D5A", {0x4D, 0x5A}, nullptr},
      {"4d 5a  90\t00", {0x4D, 0x5A, 0x90, 0x00}, nullptr},
      {"4D ?? 00", {0x4D, -1, 0x00}, nullptr},
      {" ff ", {0xFF}, nullptr},
      {"", {}, "Type the hex bytes"},
      {"   ", {}, "Type the hex bytes"},
      {"4D5", {}, "needs two digits"},
      {"4 D", {}, "needs two digits"},
      {"4G", {}, "\"4G\" is not a hex byte at character 1"},
      {"00 zz", {}, "\"zz\" is not a hex byte at character 4"},
      {"?? ??", {}, "at least one byte"},
      {"?0", {}, "is not a hex byte"},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedPattern got = ParseHexPattern(c.text);
    if (c.error != nullptr) {
      EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
      continue;
    }
    ASSERT_EQ(got.error, "");
    // The loop below indexes the pattern by the expected length, so a difference in size has to
    // stop the test first.
    ASSERT_EQ(got.pattern.size(), c.bytes.size());
    for (size_t i = 0; i < c.bytes.size(); ++i) {
      EXPECT_EQ(got.pattern.any[i], c.bytes[i] < 0) << i;
      // What the parser leaves in bytes under a wildcard is not laid down here; only the any flag
      // counts.
      if (c.bytes[i] >= 0) {
        EXPECT_EQ(got.pattern.bytes[i], c.bytes[i]) << i;
      }
    }
  }
  // The limit is 256 bytes, counted in pairs: 514 digits are refused and 512 are taken.
  EXPECT_NE(ParseHexPattern(std::string(257 * 2, 'a')).error, "");
  EXPECT_EQ(ParseHexPattern(std::string(256 * 2, 'a')).error, "");
}

TEST(SearchPattern, TextIsTakenByteForByte) {
  EXPECT_NE(ParseTextPattern("", false).error, "");
  const ParsedPattern p = ParseTextPattern("a B?", false);
  ASSERT_EQ(p.error, "");
  // The question mark is an ordinary byte in text, not a wildcard. The capital B stays as typed
  // even when case is folded; folding shows in the foldCase flag and in MatchesAt.
  EXPECT_EQ(p.pattern.bytes, (std::vector<uint8_t>{'a', ' ', 'B', '?'}));
  EXPECT_TRUE(p.pattern.foldCase);
  EXPECT_FALSE(ParseTextPattern("a", true).pattern.foldCase);
  // Folding concerns ASCII letters only.
  const SearchPattern folded = ParseTextPattern("[", false).pattern;
  // '[' is 0x5B and '{' is 0x7B. They differ by 0x20, just as 'A' and 'a' do, so folding that
  // merely dropped that bit would wrongly match them.
  const uint8_t brace = '{';
  EXPECT_FALSE(folded.MatchesAt(&brace));
}

}  // namespace
