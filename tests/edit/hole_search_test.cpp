// The search over sparse files, whose holes it treats without reading
// them: files made with truncate and dd (data at unaligned offsets, beside
// and across the edges of holes), patterns that straddle an edge, "??",
// letter case, patterns that match zeros; forward and backward from
// cursors in data and in holes, with the wrap, and every match listed.
// Each answer is checked against every match of the file's bytes, and no
// read reaches into a hole's inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/block_search.h"
#include "engine/byte_source.h"
#include "engine/search_pattern.h"
#include "platform/kernel/files/file_epoch.h"
#include "tests/fixtures/shown_file.h"

namespace {

constexpr uint64_t kKiB = 1024, kMiB = kKiB * kKiB;

struct Piece {
  uint64_t at;
  std::string text;
};

struct SparseFile {
  const char* name;
  uint64_t size;
  std::vector<Piece> pieces;
};

struct Pattern {
  const char* typed;
  bool hex;
  bool matchCase;
};

class HoleSearchTest : public vexlor::testing::ShownFileTest {
 protected:
  // The file made as a user makes one: truncate, then dd into its middle.
  void Make(const SparseFile& f) {
    const std::string name = file_.string();
    std::string command = "truncate -s 0 '" + name + "' && truncate -s " + std::to_string(f.size) + " '" + name + "'";
    for (const Piece& p : f.pieces) {
      command += " && printf '%s' '" + p.text + "' | dd of='" + name + "' bs=1 seek=" + std::to_string(p.at) +
                 " conv=notrunc status=none";
    }
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    vexlor::kernel::StartFileEpoch();
    std::ifstream in(file_, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(bytes_.size(), f.size);
    holes_.clear();
    for (uint64_t at = 0; at < f.size;) {
      const SourceExtent e = shownBytes.ExtentAt(at);
      ASSERT_GT(e.end, at);
      if (e.hole) holes_.push_back({at, std::min(e.end, f.size)});
      at = e.end;
    }
  }

  // Every start where the pattern matches the file's bytes, byte by byte:
  // each position's byte (a letter in either case where asked), or any.
  std::vector<uint64_t> Matches(const SearchPattern& p) const {
    std::vector<int> want(p.size());  // -1: any byte
    auto lower = [&p](int c) { return p.foldCase && c >= 'A' && c <= 'Z' ? c + 32 : c; };
    for (size_t j = 0; j < p.size(); ++j) want[j] = j < p.any.size() && p.any[j] ? -1 : lower(p.bytes[j]);
    std::vector<uint64_t> out;
    for (uint64_t s = 0; s + p.size() <= bytes_.size(); ++s) {
      size_t j = 0;
      while (j < want.size() && (want[j] < 0 || lower(bytes_[s + j]) == want[j])) ++j;
      if (j == want.size()) out.push_back(s);
    }
    return out;
  }

  // Runs the search over the shown file with its extents, each read
  // noted, until it ends.
  BlockSearch::State Run(BlockSearch& s) {
    const BlockReader read = [this](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
      reads_.push_back({offset, offset + count});
      const SourceRead r = shownBytes.Read(offset, out, count);
      got = r.got;
      return !r.Failed();
    };
    const ExtentFinder extents = [](uint64_t offset) { return shownBytes.ExtentAt(offset); };
    BlockSearch::State state;
    while ((state = s.Step(read, extents)) == BlockSearch::State::kRunning) {
    }
    return state;
  }

  // No read reached more than the pattern's size into a hole of at least
  // `worth` bytes.
  void ExpectHolesUnread(size_t n, uint64_t worth) {
    for (const Extent& h : holes_) {
      if (h.end - h.first < worth || h.end - h.first < 2 * n) continue;
      const uint64_t inFirst = h.first + n - 1, inEnd = h.end - n + 1;
      for (const Extent& r : reads_) {
        EXPECT_FALSE(r.first < inEnd && r.end > inFirst)
            << "a read of [" << r.first << ", " << r.end << ") reaches into the hole [" << h.first << ", " << h.end
            << ")";
      }
    }
    reads_.clear();
  }

  struct Extent {
    uint64_t first, end;
  };
  std::vector<uint8_t> bytes_;
  std::vector<Extent> holes_;
  std::vector<Extent> reads_;
};

// The match a search from `cursor` finds among all of them: the next after
// it (before it, backward), else the first (last) past the wrap.
struct Expected {
  bool found;
  uint64_t at;
  bool wrapped;
};
Expected Reference(const std::vector<uint64_t>& all, uint64_t cursor, bool backward) {
  if (all.empty()) return {false, 0, false};
  if (!backward) {
    const auto next = std::upper_bound(all.begin(), all.end(), cursor);
    if (next != all.end()) return {true, *next, false};
    return {true, all.front(), true};
  }
  const auto below = std::lower_bound(all.begin(), all.end(), cursor);
  if (below != all.begin()) return {true, *(below - 1), false};
  return {true, all.back(), true};
}

TEST_F(HoleSearchTest, MatchesAtEveryHoleEdgeAreFoundAndHolesAreNotRead) {
  const SparseFile files[] = {
      {"a hole, then data ending the file", 1 * kMiB, {{kMiB - 7, "xxABC00"}, {kMiB - 3, "ABC"}}},
      {"data at the start, a hole to the end", 1 * kMiB, {{0, "ABC"}, {4093, "aBc"}}},
      {"data between holes, unaligned",
       2 * kMiB,
       {{65536, "ABC"}, {131071, "C"}, {300001, "AxC"}, {1048574, "ABC"}, {2 * kMiB - 4096 - 1, "A"}}},
      {"small holes between small data",
       768 * kKiB,
       {{4094, "ABC"}, {16382, "AbC"}, {28670, "ABC"}, {40958, "A"}, {53246, "ABC"}, {393216, "C"}}},
      {"no hole", 12 * kKiB, {{0, std::string(12 * kKiB, 'x')}, {5000, "ABC"}, {12 * kKiB - 2, "AB"}}},
      {"all hole, an unaligned size", kMiB + 5, {}},
  };
  const Pattern patterns[] = {
      {"ABC", false, true},
      {"abc", false, false},                    // letter case ignored
      {"00 00 41", true, true},                 // across a hole's end into data
      {"43 00 00 00", true, true},              // across data's end into a hole
      {"41 ?? 43", true, true},
      {"?? 00 ?? 00", true, true},              // matches zeros
      {"00 00", true, true},
      {"00 41 42", true, true},
  };
  std::vector<std::string> longPatterns = {std::string(), std::string()};
  for (int i = 0; i < 100; ++i) longPatterns[0] += "00 ";
  longPatterns[0] += "41";                      // 100 zeros, then A: the long reach across an edge
  for (int i = 0; i < 60; ++i) longPatterns[1] += "?? ";
  longPatterns[1] += "00";                      // zeros and wildcards, longer than some data
  std::vector<ParsedPattern> parsed;
  for (const Pattern& p : patterns)
    parsed.push_back(p.hex ? ParseHexPattern(p.typed) : ParseTextPattern(p.typed, p.matchCase));
  for (const std::string& hex : longPatterns) parsed.push_back(ParseHexPattern(hex));
  constexpr size_t kKeep = 2000;
  for (const SparseFile& f : files) {
    SCOPED_TRACE(f.name);
    Make(f);
    if (holes_.empty() && f.pieces.size() < 3) GTEST_SKIP() << "the file system of " << file_ << " keeps no holes";
    const uint64_t cursors[] = {0, 4095, 4096, f.size / 2 + 3, f.size - 1};
    for (const ParsedPattern& pp : parsed) {
      ASSERT_TRUE(pp.error.empty()) << pp.error;
      const SearchPattern& p = pp.pattern;
      SCOPED_TRACE("pattern of " + std::to_string(p.size()) + " bytes, first " + std::to_string(p.bytes[0]));
      const std::vector<uint64_t> all = Matches(p);
      for (const size_t block : {64 * kKiB, kSearchBlockBytes}) {
        const uint64_t worth = std::max<uint64_t>(block / 64, p.size());
        for (const bool backward : {false, true}) {
          for (const uint64_t cursor : cursors) {
            SCOPED_TRACE((backward ? "backward from " : "forward from ") + std::to_string(cursor) + ", blocks of " +
                         std::to_string(block));
            BlockSearch s(p, f.size, cursor, backward, block);
            const BlockSearch::State state = Run(s);
            const Expected want = Reference(all, cursor, backward);
            ASSERT_EQ(state, want.found ? BlockSearch::State::kFound : BlockSearch::State::kNotFound);
            if (want.found) {
              EXPECT_EQ(s.MatchOffset(), want.at);
              EXPECT_EQ(s.Wrapped(), want.wrapped);
            } else {
              EXPECT_EQ(s.Done(), s.Total());
            }
            ExpectHolesUnread(p.size(), worth);
          }
        }
        // Every match, listed from the start.
        BlockSearch every = BlockSearch::EveryMatch(p, f.size, kKeep, block);
        ASSERT_EQ(Run(every), BlockSearch::State::kListed);
        EXPECT_EQ(every.Counted(), all.size());
        const std::vector<uint64_t> first(all.begin(), all.begin() + static_cast<long>(std::min(all.size(), kKeep)));
        EXPECT_EQ(every.Kept(), first);
        EXPECT_EQ(every.Done(), every.Total());
        ExpectHolesUnread(p.size(), worth);
      }
    }
  }
}

}  // namespace
