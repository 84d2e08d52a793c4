// The scanner against a plain loop over every start: random patterns of
// every shape ("??" anywhere or everywhere, letter case, up to 300 bytes)
// over random bytes of small alphabets, every match, the first and the
// last of a range; adversarial bytes on which comparing each candidate
// whole would cost the pattern's size a start, where its work stays linear;
// malformed patterns; and each instruction set's candidate filter against
// the filter's definition.
#include "engine/pattern_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/candidate_groups.h"
#include "engine/search_pattern.h"

namespace {

// ---- The reference ---------------------------------------------------------

uint8_t Lower(uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + 32) : c; }

// Whether the pattern matches at s, written from the pattern's meaning.
bool ReferenceMatchesAt(const SearchPattern& p, const std::vector<uint8_t>& data, size_t s) {
  // Checked before the loop, since data[s + j] below would otherwise read past the end. A pattern
  // that ends exactly with the data still counts: 12 bytes over 12 bytes may match at 0.
  if (s + p.size() > data.size()) return false;
  for (size_t j = 0; j < p.size(); ++j) {
    // The size test comes first because `any` may have fewer entries than the pattern has bytes;
    // the positions it does not cover are compared exactly. Entries past the pattern's size are
    // not looked at, as j stops before them.
    if (j < p.any.size() && p.any[j]) continue;
    const uint8_t a = data[s + j], b = p.bytes[j];
    // Both sides are folded, so the pattern may hold letters of either case. Lower changes A to Z
    // alone: '[' (0x5B) and '{' (0x7B) also differ by 0x20 but stay different bytes.
    if (p.foldCase ? Lower(a) != Lower(b) : a != b) return false;
  }
  return true;
}

// The starts in [from, last] that match, in ascending order, overlapping ones included. `last` is
// inclusive and may be SIZE_MAX, as the data's size ends the loop too.
std::vector<size_t> ReferenceMatches(const SearchPattern& p, const std::vector<uint8_t>& data, size_t from,
                                     size_t last) {
  std::vector<size_t> out;
  // An empty pattern matches nowhere. Without this line ReferenceMatchesAt would compare no byte
  // and accept each start.
  if (p.size() == 0) return out;
  for (size_t s = from; s <= last && s < data.size(); ++s)
    if (ReferenceMatchesAt(p, data, s)) out.push_back(s);
  return out;
}

// Gathers what Each reports, in the order it reports it, so that a comparison with
// ReferenceMatches checks the order and duplicates as well. The callback's comma expression stores
// the start and then yields true, which keeps the scan going.
std::vector<size_t> AllOf(const PatternScanner& scanner, const std::vector<uint8_t>& data, size_t from, size_t last,
                          uint64_t* work = nullptr) {
  std::vector<size_t> out;
  scanner.Each(data.data(), data.size(), from, last, [&](size_t s) { return out.push_back(s), true; }, work);
  return out;
}

// EachBackward reports from the highest start down; the reversal brings the list into ascending
// order, so that it can be compared directly with the forward scan and the reference.
std::vector<size_t> AllBackwardOf(const PatternScanner& scanner, const std::vector<uint8_t>& data, size_t first,
                                  size_t last) {
  std::vector<size_t> out;
  scanner.EachBackward(data.data(), data.size(), first, last, [&](size_t s) { return out.push_back(s), true; });
  std::reverse(out.begin(), out.end());
  return out;
}

// An empty list becomes kNoMatch, the value First and Last are expected to return when nothing
// matches. Both helpers rely on the list being in ascending order.
size_t FirstOf(const std::vector<size_t>& matches) { return matches.empty() ? kNoMatch : matches.front(); }
size_t LastOf(const std::vector<size_t>& matches) { return matches.empty() ? kNoMatch : matches.back(); }

// ---- Random patterns over random bytes ------------------------------------

std::vector<uint8_t> RandomBytes(std::mt19937& rng, size_t size, const std::string& alphabet) {
  std::vector<uint8_t> out(size);
  // The distribution includes both of its bounds, hence the - 1. The alphabet must not be empty,
  // or the upper bound would wrap round.
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (uint8_t& b : out) b = static_cast<uint8_t>(alphabet[pick(rng)]);
  return out;
}

// Makes a pattern of one of the listed sizes, either cut from the data or drawn from the alphabet,
// then varies letter case, wildcards and at times one byte. Both matching and nearly matching
// patterns come out of it.
SearchPattern RandomPattern(std::mt19937& rng, const std::vector<uint8_t>& data, const std::string& alphabet) {
  const size_t sizes[] = {1, 2, 3, 7, 8, 9, 16, 33, 64, 65, 130, 256, 300};
  const size_t n = sizes[rng() % std::size(sizes)];
  SearchPattern p;
  p.foldCase = rng() % 3 == 0;
  p.bytes.resize(n);
  p.any.resize(n);
  // Often a piece of the data (so that it is there), sometimes altered.
  const bool taken = data.size() >= n && rng() % 2 == 0;
  // Picks one of the starts where n bytes fit: with 3000 bytes of data and n = 300, from 0 to
  // 2700. The subtraction cannot wrap, because `taken` is true only when the data has at least n
  // bytes.
  const size_t at = taken ? rng() % (data.size() - n + 1) : 0;
  const unsigned wildcards = rng() % 4;  // none, few, many, every position
  for (size_t j = 0; j < n; ++j) {
    p.bytes[j] = taken ? data[at + j] : static_cast<uint8_t>(alphabet[rng() % alphabet.size()]);
    // Flipping 0x20 changes a letter's case, which a folding pattern must ignore. On a byte that
    // is no letter it makes a different byte, '{' into '[' for instance, which must then not match
    // in its place.
    if (p.foldCase && rng() % 2 == 0) p.bytes[j] = static_cast<uint8_t>(p.bytes[j] ^ 0x20);
    p.any[j] = wildcards == 3 || (wildcards == 1 && rng() % 8 == 0) || (wildcards == 2 && rng() % 2 == 0);
  }
  // Altering a single byte of a piece taken from the data gives a near miss: at the place it came
  // from, it now fails in one position, unless a wildcard covers that position.
  if (taken && rng() % 4 == 0) p.bytes[rng() % n] ^= 1;
  return p;
}

// Each round compares the four ways to search with the reference over a random inclusive range.
// The seed is fixed, so a failing round named in the trace can be run again.
TEST(PatternScanner, AgreesWithAPlainLoopOnRandomBytes) {
  std::mt19937 rng(29);
  // The length 2 is given because the first text begins with a zero byte; built from the literal
  // alone, the string would end there and be empty.
  const std::string alphabets[] = {std::string("\x00\x01", 2), "ab", "aAbB", "aAbBc{[", "abcdefghijklmnopqrstuvwxyz"};
  for (int round = 0; round < 600; ++round) {
    const std::string& alphabet = alphabets[round % std::size(alphabets)];
    // Length 0 is possible, so an empty buffer is among the inputs. The long buffers fall on
    // rounds divisible by 10, which are also divisible by 5 and thus use the first alphabet, the
    // two-byte one.
    const size_t length = std::uniform_int_distribution<size_t>(0, round % 10 == 0 ? 200000 : 3000)(rng);
    const std::vector<uint8_t> data = RandomBytes(rng, length, alphabet);
    const SearchPattern p = RandomPattern(rng, data, alphabet);
    const PatternScanner scanner(p);
    const size_t from = length == 0 ? 0 : rng() % length;
    // A third of the rounds leave the range open at the top. In the others `last` may still lie
    // past the data's end, which the scanner has to cut back itself.
    const size_t last = rng() % 3 == 0 ? SIZE_MAX : from + rng() % (length + 1);
    SCOPED_TRACE(testing::Message() << "round " << round << " length " << length << " size " << p.size() << " fold "
                                    << p.foldCase << " range " << from << ".." << last);
    const std::vector<size_t> want = ReferenceMatches(p, data, from, last);
    uint64_t work = 0;
    ASSERT_EQ(AllOf(scanner, data, from, last, &work), want);
    ASSERT_EQ(AllBackwardOf(scanner, data, from, last), want);
    EXPECT_EQ(scanner.First(data.data(), data.size(), from, last), FirstOf(want));
    EXPECT_EQ(scanner.Last(data.data(), data.size(), from, last), LastOf(want));
    // The last start at which the pattern still fits, or `last` if that is lower: 12 bytes and a
    // pattern of 10 give 2, and from = 1 then leaves 2 starts. The guards for a pattern longer
    // than the data keep the unsigned subtraction from wrapping.
    const size_t lastValid = length < p.size() ? 0 : std::min(last, length - p.size());
    const size_t starts = length < p.size() || from > lastValid ? 0 : lastValid - from + 1;
    EXPECT_LE(work, ScanWorkBound(starts, p.size()));
  }
}

// In a run of 'a' the pattern "aa" matches at each start, so the starts seen show exactly how far
// the scan went. The return value is the start at which the callback answered false: the third one
// upward from 10 is 12, the second one downward from 500 is 499.
TEST(PatternScanner, EachStopsWhereTheCallerSays) {
  const std::vector<uint8_t> data(1000, 'a');
  const PatternScanner scanner(ParseTextPattern("aa", true).pattern);
  std::vector<size_t> seen;
  const size_t stopped = scanner.Each(data.data(), data.size(), 10, 500, [&](size_t s) {
    seen.push_back(s);
    return seen.size() < 3;
  });
  EXPECT_EQ(stopped, 12u);
  EXPECT_EQ(seen, (std::vector<size_t>{10, 11, 12}));
  seen.clear();
  const size_t stoppedBackward = scanner.EachBackward(data.data(), data.size(), 10, 500, [&](size_t s) {
    seen.push_back(s);
    return seen.size() < 2;
  });
  EXPECT_EQ(stoppedBackward, 499u);
  EXPECT_EQ(seen, (std::vector<size_t>{500, 499}));
}

// ---- Adversarial bytes -----------------------------------------------------

struct AdversarialCase {
  const char* what;
  SearchPattern pattern;
  std::vector<uint8_t> data;
};

// Uses EXPECT because an ASSERT can only stand in a function that returns void. A text the parser
// refuses is thus recorded as a failure, and the test goes on with the pattern it was given.
SearchPattern Hex(const std::string& text) {
  const ParsedPattern p = ParseHexPattern(text);
  EXPECT_EQ(p.error, "") << text;
  return p.pattern;
}

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Repeats the piece and cuts the last copy where the size is reached: "abc" over 262144 bytes ends
// with a lone 'a'. The piece must not be empty, as the index is taken modulo its size.
std::vector<uint8_t> Periodic(const std::vector<uint8_t>& piece, size_t size) {
  std::vector<uint8_t> out(size);
  for (size_t i = 0; i < size; ++i) out[i] = piece[i % piece.size()];
  return out;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// For each case it first proves that the data is hard, then that the matches are right, and last
// that the counted work stays within ScanWorkBound. The bound is on counted work and not on time,
// so a slow machine does not fail the test.
TEST(PatternScanner, StaysLinearOnAdversarialBytes) {
  constexpr size_t kSize = 256 << 10;  // four stretches of the filter
  const std::vector<uint8_t> zeros(kSize, 0);
  std::vector<uint8_t> zerosWithOnes = zeros;
  // The ones at 254 and 510 have 255 zeros between them. The pattern of 254 zeros, 01 and 00
  // therefore matches at 0, 256, 512 and so on, while a start at 255 passes 254 zeros and then
  // meets a zero where 01 is wanted.
  for (size_t i = 254; i < kSize; i += 256) zerosWithOnes[i] = 1;  // the pattern's 01 wherever it fits but one short
  const AdversarialCase cases[] = {
      {"254 x 00 then 01 00 over zeros", Hex(Repeat("00", 254) + "01 00"), zeros},
      {"254 x 00 then 01 00, the 01 every 256 bytes", Hex(Repeat("00", 254) + "01 00"), zerosWithOnes},
      {"01 00 01 00 ... then 01 01 over 01 00 01 00 ...", Hex(Repeat("01 00 ", 127) + "01 01"),
       Periodic({1, 0}, kSize)},
      {"256 x 00 over zeros: a match at every start", Hex(Repeat("00", 256)), zeros},
      {"00 ?? 00 ?? ... 00 01 over zeros", Hex(Repeat("00 ?? ", 120) + "00 01"), zeros},
      {"?? then 00 ... 01 over zeros", Hex("?? " + Repeat("00 ", 100) + "01"), zeros},
      {"aAaA...b over aaaa..., case ignored", ParseTextPattern(Repeat("aA", 100) + "b", false).pattern,
       Bytes(std::string(kSize, 'a'))},
      {"a long text over its own period but one", ParseTextPattern(Repeat("abc", 80) + "abd", true).pattern,
       Periodic(Bytes("abc"), kSize)},
  };
  for (const AdversarialCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PatternScanner scanner(c.pattern);
    // The starts at which the whole pattern fits: 262144 - 256 + 1 = 261889 for a pattern of 256
    // bytes. Each pattern in the table is shorter than the data, so this does not wrap.
    const size_t starts = c.data.size() - c.pattern.size() + 1;
    // The case is adversarial: at many starts the pattern's first half
    // matches, so a search that compares its candidates from the front
    // would pay half the pattern's size at each of them.
    SearchPattern half = c.pattern;
    // Rounded up, so 201 bytes leave 101. The wildcards are then brought to the same length, and
    // the copy keeps the pattern's case folding.
    half.bytes.resize((half.size() + 1) / 2);
    half.any.resize(half.bytes.size());
    EXPECT_GE(ReferenceMatches(half, c.data, 0, starts - 1).size(), starts / 4);
    uint64_t work = 0;
    const std::vector<size_t> got = AllOf(scanner, c.data, 0, SIZE_MAX, &work);
    EXPECT_EQ(got, ReferenceMatches(c.pattern, c.data, 0, SIZE_MAX));
    EXPECT_LE(work, ScanWorkBound(starts, c.pattern.size()));
    // Each search has its own counter, so neither can hide behind the other's work. Both are held
    // to the bound for the full range, because a search that finds nothing has to go through all
    // of it.
    uint64_t firstWork = 0, lastWork = 0;
    EXPECT_EQ(scanner.First(c.data.data(), c.data.size(), 0, SIZE_MAX, &firstWork), FirstOf(got));
    EXPECT_EQ(scanner.Last(c.data.data(), c.data.size(), 0, SIZE_MAX, &lastWork), LastOf(got));
    EXPECT_LE(firstWork, ScanWorkBound(starts, c.pattern.size()));
    EXPECT_LE(lastWork, ScanWorkBound(starts, c.pattern.size()));
  }
}

// ---- Any pattern is safe ----------------------------------------------------

// n times "??", which the Find dialog refuses but the scanner takes.
SearchPattern AnyBytes(size_t n) {
  // The value 0x5A occurs in neither buffer that these patterns are run over, so a scanner that
  // compared a wildcard's byte would lose its matches.
  SearchPattern p;
  p.bytes.assign(n, 0x5A);
  p.any.assign(n, true);
  return p;
}

TEST(PatternScanner, AnyPatternIsSafe) {
  // Every buffer has exactly its length, so that a read past it is caught
  // by the sanitizers.
  const std::vector<uint8_t> data = Bytes("abcabcabcabc");
  SearchPattern shortAny;  // fewer entries in `any` than bytes: the rest exact
  shortAny.bytes = Bytes("bca");
  // Only the first position is open; 'c' and 'a' must still match. Over the data that gives 1, 4
  // and 7, since at 10 the third byte would lie past the end.
  shortAny.any = {true};
  SearchPattern longAny = shortAny;
  longAny.any = {false, false, false, true, true};
  const SearchPattern huge = AnyBytes(5000);
  struct Case {
    const char* what;
    SearchPattern pattern;
    std::vector<size_t> matches;  // over data, every start
  };
  const Case cases[] = {
      {"nothing", SearchPattern{}, {}},
      {"one ??", AnyBytes(1), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"every position ??", AnyBytes(10), {0, 1, 2}},
      {"?? as long as the data", AnyBytes(12), {0}},
      {"?? longer than the data", AnyBytes(13), {}},
      {"wildcards shorter than the bytes", shortAny, {1, 4, 7}},
      {"wildcards past the bytes: ignored", longAny, {1, 4, 7}},
      {"5000 bytes, all ??", huge, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PatternScanner scanner(c.pattern);
    EXPECT_EQ(AllOf(scanner, data, 0, SIZE_MAX), c.matches);
    EXPECT_EQ(AllBackwardOf(scanner, data, 0, SIZE_MAX), c.matches);
    EXPECT_EQ(scanner.First(data.data(), data.size(), 0, SIZE_MAX), FirstOf(c.matches));
    EXPECT_EQ(scanner.Last(data.data(), data.size(), 0, SIZE_MAX), LastOf(c.matches));
    // The pointer still leads to twelve readable bytes, so a sanitizer would not notice a read
    // here; a match would show that the size of 0 was not obeyed.
    EXPECT_EQ(scanner.First(data.data(), 0, 0, SIZE_MAX), kNoMatch);  // an empty buffer
  }
  // The 5000 bytes of ?? over 5000 bytes: the one start.
  const std::vector<uint8_t> big(5000, 7);
  EXPECT_EQ(PatternScanner(huge).First(big.data(), big.size(), 0, SIZE_MAX), 0u);
  EXPECT_EQ(PatternScanner(huge).Last(big.data(), big.size(), 0, SIZE_MAX), 0u);
}

// ---- The candidate filter of each instruction set ---------------------------

struct FilterLoops {
  const char* name;
  // Looks upward from the first position for a group that holds candidates up to the second,
  // inclusive, and returns false when there is none.
  bool (*next)(const CandidateFilter&, const uint8_t*, size_t, size_t, CandidateGroup&);
  // The same downward: the first position is the lower limit, and the search begins at the second.
  bool (*previous)(const CandidateFilter&, const uint8_t*, size_t, size_t, CandidateGroup&);
  // False where the processor lacks the instructions; the loops must then not be called at all.
  bool available;
};

// Every candidate of [first, last], by each loop, group by group.
std::vector<size_t> Candidates(const FilterLoops& loops, const CandidateFilter& f, const std::vector<uint8_t>& data,
                               size_t first, size_t last, bool upward) {
  std::vector<size_t> out;
  CandidateGroup g;
  if (upward) {
    // Bit i of a group stands for the start base + i, so the next search begins 64 after the base:
    // with base 128, bit 5 is start 133 and the search goes on at 192.
    for (size_t at = first; at <= last && loops.next(f, data.data(), at, last, g); at = g.base + 64)
      for (int i = 0; i < 64; ++i)
        if ((g.bits >> i) & 1) out.push_back(g.base + static_cast<size_t>(i));
    return out;
  }
  for (size_t at = last; loops.previous(f, data.data(), first, at, g); at = g.base - 1) {
    for (int i = 63; i >= 0; --i)
      if ((g.bits >> i) & 1) out.push_back(g.base + static_cast<size_t>(i));
    // Must come before the loop's step: with first = 0 the step would take 1 from a base of 0 and
    // wrap to the highest value.
    if (g.base == first) break;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// The expected list is worked out byte by byte from the filter's two tests, and each available
// loop must give the same list in both directions.
TEST(CandidateFilter, EachInstructionSetFindsExactlyTheStartsInPlace) {
  const FilterLoops loops[] = {
      {"baseline", NextCandidatesBaseline, PreviousCandidatesBaseline, true},
      {"AVX2", NextCandidatesAvx2, PreviousCandidatesAvx2, HasAvx2()},
      {"AVX-512", NextCandidatesAvx512, PreviousCandidatesAvx512, HasAvx512()},
  };
  std::mt19937 rng(36);
  for (int round = 0; round < 300; ++round) {
    const size_t length = 300 + rng() % 2000;  // room for the offsets and the range below (rounds of 128 too)
    const std::vector<uint8_t> data = RandomBytes(rng, length, "aAbB");
    CandidateFilter f;
    for (int i = 0; i < 2; ++i) {
      f.offset[i] = rng() % 100;
      // 0xFF compares the byte exactly; 0xDF drops the bit 0x20 in which 'a' and 'A' differ, so
      // both cases pass.
      f.mask[i] = rng() % 2 == 0 ? 0xFF : 0xDF;
      // The value is masked as the data will be. An unmasked 'b' (0x62) under 0xDF could never be
      // equal to a masked byte, which would be 0x42.
      f.value[i] = static_cast<uint8_t>((rng() % 2 == 0 ? 'A' : 'b') & f.mask[i]);
    }
    const size_t reach = std::max(f.offset[0], f.offset[1]);
    const size_t first = rng() % 150;
    // Keeps last + reach below the length, so neither test reads past the data. The divisor is at
    // least 300 - 99 - 149 = 52 and so never zero.
    const size_t last = first + rng() % (length - reach - first);
    std::vector<size_t> want;
    for (size_t s = first; s <= last; ++s)
      if ((data[s + f.offset[0]] & f.mask[0]) == f.value[0] && (data[s + f.offset[1]] & f.mask[1]) == f.value[1])
        want.push_back(s);
    for (const FilterLoops& l : loops) {
      if (!l.available) continue;
      SCOPED_TRACE(testing::Message() << l.name << " round " << round << " range " << first << ".." << last);
      EXPECT_EQ(Candidates(l, f, data, first, last, true), want);
      EXPECT_EQ(Candidates(l, f, data, first, last, false), want);
    }
  }
  // Stands at the end because GTEST_SKIP leaves the test: placed earlier, it would also drop the
  // checks of the loops this processor can run.
  if (!HasAvx2() || !HasAvx512()) GTEST_SKIP() << "the processor lacks AVX2 or AVX-512: those loops were not checked";
}

}  // namespace
