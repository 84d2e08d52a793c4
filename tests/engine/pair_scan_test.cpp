/*
 * Checks the block-wise scan of two files, and the byte loops it can be built on, against plain
 * loops that look at one byte at a time. Pairs are built from tables with a fixed random seed,
 * turned into a list of difference runs by the reference, and then scanned through in-memory
 * readers until the scan leaves its running state. The same pair is scanned with several block
 * sizes, since the result must not depend on where blocks end. Further tests cover holes that must
 * not be read, the reads made in one step, read errors and a file that shrank.
 */
#include "engine/pair_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "engine/byte_compare.h"

namespace {

using Bytes = std::vector<uint8_t>;

// ---- The reference: a plain byte loop over the offsets of the pair ----

bool DiffersAt(const Bytes& a, const Bytes& b, uint64_t i) {
  // An offset past the end of one file counts as a difference, so sizes 10 and 12 with equal
  // common bytes give the run 10+2.
  if (i >= a.size() || i >= b.size()) return true;
  return a[i] != b[i];
}

// A differing byte lengthens the last run only if that run ends exactly there; otherwise it opens
// a new one. Bytes past the shorter end join a run that reaches it: sizes 20 and 30 with 17 to 19
// changed give the single run 17+13.
std::vector<DifferenceRun> ReferenceRuns(const Bytes& a, const Bytes& b) {
  std::vector<DifferenceRun> runs;
  const uint64_t longer = std::max(a.size(), b.size());
  for (uint64_t i = 0; i < longer; ++i) {
    if (!DiffersAt(a, b, i)) continue;
    if (!runs.empty() && runs.back().offset + runs.back().length == i) {
      ++runs.back().length;
    } else {
      runs.push_back({i, 1});
    }
  }
  return runs;
}

// What a search must end with. When found is false, the run and the wrapped flag are not compared.
struct Expected {
  bool found = false;
  DifferenceRun run;
  bool wrapped = false;
};

// The next run must start after the offset, so a run starting at the offset itself does not count.
// If no run starts later, the search wraps to the first one, which may be the very run it started
// from: with the single run 0+1, next from 0 gives 0+1, wrapped.
Expected ReferenceNext(const std::vector<DifferenceRun>& runs, uint64_t offset) {
  for (const DifferenceRun& r : runs)
    if (r.offset > offset) return {true, r, false};
  if (!runs.empty() && runs.front().offset <= offset) return {true, runs.front(), true};
  return {};
}

// Only the start of a run matters, so from inside a run the answer is that same run: with the run
// 17+13, previous from 20 gives 17+13 without wrapping, while previous from 17 wraps to the last
// run.
Expected ReferencePrevious(const std::vector<DifferenceRun>& runs, uint64_t offset) {
  for (auto it = runs.rbegin(); it != runs.rend(); ++it)
    if (it->offset < offset) return {true, *it, false};
  if (!runs.empty()) return {true, runs.back(), true};
  return {};
}

// The reader keeps a reference, so the bytes must outlive it. Reading at or past the end succeeds
// with got at 0; a short read is not an error here.
BlockReader ReaderOf(const Bytes& bytes) {
  return [&bytes](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    got = offset >= bytes.size() ? 0 : std::min<size_t>(count, bytes.size() - offset);
    // The start is cut to the size because an iterator may not go beyond the end, even when
    // nothing is copied.
    std::copy_n(bytes.begin() + static_cast<ptrdiff_t>(std::min<uint64_t>(offset, bytes.size())), got, out);
    return true;
  };
}

// Steps a new scan until it reaches a final state. The readers are handed over at each step, so
// the returned scan can be queried after they are gone.
PairScan RunScan(const Bytes& a, const Bytes& b, PairScan::Goal goal, uint64_t offset, size_t block) {
  PairScan scan(PairSizes{a.size(), b.size()}, goal, offset, block);
  const BlockReader ra = ReaderOf(a);
  const BlockReader rb = ReaderOf(b);
  while (scan.Step(ra, rb) == PairScan::State::kRunning) {
  }
  return scan;
}

// ---- The pairs ----

constexpr size_t kBlock = kCompareBlockBytes;

struct PairCase {
  const char* name;
  size_t sizeA;
  size_t sizeB;
  std::vector<std::pair<size_t, size_t>> changed;  // offset, length changed in b
};

// The position in this list is the test parameter, and the names become test names, so each name
// must stay unique after its punctuation and spaces are replaced.
const std::vector<PairCase>& Cases() {
  static const std::vector<PairCase> cases = {
      {"equal", 100, 100, {}},
      {"both empty", 0, 0, {}},
      {"first empty", 0, 40, {}},
      {"second empty", 40, 0, {}},
      {"differs at 0", 100, 100, {{0, 1}}},
      {"differs at 15", 100, 100, {{15, 1}}},
      {"differs at 16", 100, 100, {{16, 1}}},
      {"differs at the last byte", 100, 100, {{99, 1}}},
      {"second longer", 10, 12, {}},
      {"first longer", 12, 10, {{3, 2}}},
      {"run up to the shorter end", 20, 30, {{17, 3}}},
      {"three runs", 200, 200, {{0, 3}, {63, 2}, {64, 5}, {190, 10}}},
      {"differs at a block boundary", kBlock + 100, kBlock + 100, {{kBlock, 1}}},
      {"differs before a block boundary", kBlock + 100, kBlock + 100, {{kBlock - 1, 1}}},
      {"differs after a block boundary", kBlock + 100, kBlock + 100, {{kBlock + 1, 1}}},
      {"a run across a block boundary", 2 * kBlock + 7, 2 * kBlock + 7, {{kBlock - 5, 11}, {2 * kBlock, 3}}},
      {"every byte differs", 300, 300, {{0, 300}}},
  };
  return cases;
}

struct Pair {
  Bytes a;
  Bytes b;
};

// Both files are prefixes of the same random bytes, so they agree over their common length until b
// is changed. The fixed seed gives each call for a case the same pair.
Pair MakePair(const PairCase& c) {
  Pair p;
  const size_t common = std::max(c.sizeA, c.sizeB);
  Bytes base(common);
  std::mt19937 random(7);
  for (uint8_t& byte : base) byte = static_cast<uint8_t>(random());
  p.a.assign(base.begin(), base.begin() + static_cast<ptrdiff_t>(c.sizeA));
  p.b.assign(base.begin(), base.begin() + static_cast<ptrdiff_t>(c.sizeB));
  // XOR with a nonzero value always changes a byte, but doing it twice restores it: the ranges
  // {63, 2} and {64, 5} overlap at 64, which leaves the runs 63+1 and 65+4. Changes past the end
  // of b are dropped.
  for (const auto& [offset, length] : c.changed)
    for (size_t i = offset; i < offset + length && i < p.b.size(); ++i) p.b[i] ^= 0x5A;
  return p;
}

// The offsets worth starting from: the ends and both sides of every run's
// ends.
std::vector<uint64_t> Offsets(const std::vector<DifferenceRun>& runs, uint64_t longer) {
  // For an empty pair this is just 0, twice, and the filter below keeps it, so the scan of two
  // empty files is tested too. Duplicates only repeat a check.
  std::vector<uint64_t> at = {0, longer > 0 ? longer - 1 : 0};
  for (const DifferenceRun& r : runs) {
    for (const uint64_t o : {r.offset, r.offset + r.length}) {
      at.push_back(o);
      at.push_back(o + 1);
      if (o > 0) at.push_back(o - 1);
    }
  }
  // Starting points must lie within the longer file: for the run 99+1 of 100 bytes, 100 and 101 go
  // and 98 and 99 stay.
  std::erase_if(at, [longer](uint64_t o) { return longer > 0 && o >= longer; });
  return at;
}

// The parameter is an index into Cases().
class PairScanCases : public ::testing::TestWithParam<size_t> {};

// Runs one search by the reference and by the scan and compares outcome, run and wrapping. The
// ASSERT leaves only this function, so the caller goes on with its other offsets.
void CheckFinds(const Pair& p, PairScan::Goal goal, uint64_t offset, size_t block, const std::string& name) {
  const std::vector<DifferenceRun> runs = ReferenceRuns(p.a, p.b);
  const Expected want = goal == PairScan::Goal::kNext ? ReferenceNext(runs, offset) : ReferencePrevious(runs, offset);
  const PairScan scan = RunScan(p.a, p.b, goal, offset, block);
  const std::string where = name + (goal == PairScan::Goal::kNext ? ": next" : ": previous") + " from " +
                            std::to_string(offset) + ", block " + std::to_string(block);
  if (!want.found) {
    EXPECT_EQ(scan.Current(), PairScan::State::kNotFound) << where;
    return;
  }
  ASSERT_EQ(scan.Current(), PairScan::State::kFound) << where;
  EXPECT_EQ(scan.Run(), want.run) << where << ": got " << scan.Run().offset << "+" << scan.Run().length;
  EXPECT_EQ(scan.Wrapped(), want.wrapped) << where;
}

TEST_P(PairScanCases, FindsTheRunsTheByteLoopFinds) {
  const PairCase& c = Cases()[GetParam()];
  const Pair p = MakePair(c);
  const std::vector<DifferenceRun> runs = ReferenceRuns(p.a, p.b);
  const uint64_t longer = std::max(p.a.size(), p.b.size());
  // Blocks of 64 and 7 bytes put block edges in the middle of small pairs, so runs have to be
  // joined across them without megabytes of data.
  for (const size_t block : {kBlock, size_t{64}, size_t{7}}) {
    // The small blocks read a 4 MiB pair in too many steps to be quick.
    if (block < 1024 && longer > 4096) continue;
    for (const uint64_t offset : Offsets(runs, longer)) {
      CheckFinds(p, PairScan::Goal::kNext, offset, block, c.name);
      CheckFinds(p, PairScan::Goal::kPrevious, offset, block, c.name);
    }
  }
}

TEST_P(PairScanCases, CountsTheRunsAndBytesTheByteLoopCounts) {
  const PairCase& c = Cases()[GetParam()];
  const Pair p = MakePair(c);
  const std::vector<DifferenceRun> runs = ReferenceRuns(p.a, p.b);
  uint64_t bytes = 0;
  for (const DifferenceRun& r : runs) bytes += r.length;
  // With 5-byte blocks the run of 300 bytes spans 60 blocks and must still be counted once.
  for (const size_t block : {kBlock, size_t{64}, size_t{5}}) {
    if (block < 1024 && std::max(p.a.size(), p.b.size()) > 4096) continue;
    const PairScan scan = RunScan(p.a, p.b, PairScan::Goal::kCount, 0, block);
    ASSERT_EQ(scan.Current(), PairScan::State::kCounted) << c.name;
    EXPECT_EQ(scan.Counts().runs, runs.size()) << c.name << ", block " << block;
    EXPECT_EQ(scan.Counts().bytes, bytes) << c.name << ", block " << block;
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairScanCases, ::testing::Range(size_t{0}, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "differs at 0" becomes "differs_at_0". The cast is
                           // needed because isalnum is undefined for negative char values.
                           std::string name = Cases()[info.param].name;
                           std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                           return name;
                         });

// ---- Sparse pairs: holes as their file systems tell them ----

using Holes = std::vector<std::pair<uint64_t, uint64_t>>;  // [first, end), in order

// A file's extents as a file system gives them: holes where listed, data
// elsewhere, nothing past the end.
ExtentFinder ExtentsOf(const Holes& holes, uint64_t size) {
  // Returns the extent from the offset to the next change between hole and data. With holes [1000,
  // 9000) and [12000, 20000), offset 8000 gives the hole up to 9000 and offset 9500 gives data up
  // to 12000. The walk stops at the first later hole, so the list must be sorted. The holes are
  // captured by copy, so the finder can outlive the list.
  return [holes, size](uint64_t offset) -> SourceExtent {
    if (offset >= size) return {offset, offset, false};
    uint64_t dataEnd = size;
    for (const auto& [first, end] : holes) {
      if (offset >= first && offset < end) return {offset, std::min(end, size), true};
      if (first > offset) {
        dataEnd = first;
        break;
      }
    }
    return {offset, dataEnd, false};
  };
}

struct SparsePairCase {
  const char* name;
  size_t sizeA, sizeB;
  Holes holesA, holesB;
  bool zeroData;                                  // data of zeros, else random
  std::vector<std::pair<size_t, uint8_t>> planted;  // offset, byte in b's data
};

// Where both files have a hole, the scan agrees without reading a byte
// there; the runs beside and across the holes' edges (unaligned, nested,
// overlapping, one file's hole beside the other's data) are found as the
// byte loop finds them, and counted alike.
TEST(PairScan, HolesOfBothFilesAgreeUnreadAndTheRunsAtTheirEdgesAreFound) {
  const SparsePairCase cases[] = {
      {"both all hole", 20000, 20000, {{0, 20000}}, {{0, 20000}}, false, {}},
      {"the same holes, runs at their edges", 20000, 20000, {{1000, 9000}, {12000, 20000}},
       {{1000, 9000}, {12000, 20000}}, false, {{999, 1}, {9000, 2}, {11999, 3}}},
      {"overlapping holes", 20000, 20000, {{1000, 9000}}, {{5000, 15000}}, true, {{4999, 1}, {15000, 2}}},
      {"a hole beside zeros", 20000, 20000, {{0, 20000}}, {}, true, {{0, 1}, {10000, 1}, {19999, 1}}},
      {"sizes differ, holes to both ends", 20000, 18000, {{16000, 20000}}, {{15000, 18000}}, false, {{14999, 9}}},
      {"unaligned and nested holes", 20000, 20000, {{7, 4103}, {4200, 9001}, {9100, 19000}},
       {{100, 4103}, {4150, 9999}, {10000, 10064}}, true, {{6, 1}, {4103, 1}, {4199, 1}, {9999, 1}, {10064, 1}}},
  };
  for (const SparsePairCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p;
    Bytes base(std::max(c.sizeA, c.sizeB), 0);
    std::mt19937 random(11);
    // Setting the low bit keeps random data from being zero, so a hole in one file differs from
    // data in the other at every byte. In the case with differing sizes, b's hole from 15000 and
    // the planted 14999 make the run 14999+1001, up to where a's hole starts; 18000+2000 follows
    // past b's end.
    if (!c.zeroData)
      for (uint8_t& byte : base) byte = static_cast<uint8_t>(random() | 1);
    p.a.assign(base.begin(), base.begin() + static_cast<ptrdiff_t>(c.sizeA));
    p.b.assign(base.begin(), base.begin() + static_cast<ptrdiff_t>(c.sizeB));
    for (const auto& [at, byte] : c.planted) p.b[at] ^= byte;
    // The holes are zeroed last, so they read as zeros whatever was there before: the byte planted
    // at 4199 lies in b's hole [4150, 9999) and is zero again.
    for (const auto& [first, end] : c.holesA) std::fill(p.a.begin() + static_cast<ptrdiff_t>(first), p.a.begin() + static_cast<ptrdiff_t>(end), 0);
    for (const auto& [first, end] : c.holesB) std::fill(p.b.begin() + static_cast<ptrdiff_t>(first), p.b.begin() + static_cast<ptrdiff_t>(end), 0);
    // Where both have a hole.
    Holes both;
    // Two holes overlap from the later start to the earlier end: [1000, 9000) and [5000, 15000)
    // share [5000, 9000).
    for (const auto& [a0, a1] : c.holesA)
      for (const auto& [b0, b1] : c.holesB)
        if (std::max(a0, b0) < std::min(a1, b1)) both.push_back({std::max(a0, b0), std::min(a1, b1)});
    const ExtentFinder ea = ExtentsOf(c.holesA, c.sizeA), eb = ExtentsOf(c.holesB, c.sizeB);
    Holes reads;
    // Wraps a reader so that the range asked for is noted, whatever number of bytes comes back.
    // Both files' reads go into the one list, since neither may touch a shared hole.
    auto noting = [&reads](const Bytes& bytes) {
      const BlockReader plain = ReaderOf(bytes);
      return BlockReader([&reads, plain](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
        reads.push_back({offset, offset + count});
        return plain(offset, out, count, got);
      });
    };
    const BlockReader ra = noting(p.a), rb = noting(p.b);
    auto run = [&](PairScan::Goal goal, uint64_t offset, size_t block) {
      PairScan scan(PairSizes{p.a.size(), p.b.size()}, goal, offset, block);
      // The list is shared by all scans of the case, so it must start empty for the check below to
      // see this scan's reads only.
      reads.clear();
      while (scan.Step(ra, rb, ea, eb) == PairScan::State::kRunning) {
      }
      // Holes of a 64th of a block are worth a step of their own: all of
      // them, with the small block.
      if (block == kBlock) return scan;
      // Ranges that merely touch a hole's edge pass. The smallest shared hole in the table is
      // [10000, 10064), 64 bytes, which is exactly a 64th of the 4096-byte block.
      for (const auto& [r0, r1] : reads)
        for (const auto& [h0, h1] : both)
          EXPECT_FALSE(r0 < h1 && r1 > h0) << "a read of [" << r0 << ", " << r1 << ") in both holes [" << h0 << ", "
                                            << h1 << ")";
      return scan;
    };
    const std::vector<DifferenceRun> runs = ReferenceRuns(p.a, p.b);
    const uint64_t longer = std::max(p.a.size(), p.b.size());
    std::vector<uint64_t> offsets = Offsets(runs, longer);
    // Adds both sides of each hole's edges: [1000, 9000) gives 999, 1000, 8999 and 9000. A hole at
    // 0 has no byte before it, and one reaching the end has none after it, so both values are kept
    // within the pair.
    for (const Holes* holes : {&c.holesA, &c.holesB})
      for (const auto& [first, end] : *holes)
        for (const uint64_t o : {first - (first > 0), first, end - 1, std::min<uint64_t>(end, longer - 1)}) offsets.push_back(o);
    for (const size_t block : {size_t{4096}, kBlock}) {
      for (const uint64_t offset : offsets) {
        for (const PairScan::Goal goal : {PairScan::Goal::kNext, PairScan::Goal::kPrevious}) {
          const Expected want = goal == PairScan::Goal::kNext ? ReferenceNext(runs, offset) : ReferencePrevious(runs, offset);
          const PairScan scan = run(goal, offset, block);
          const std::string where = std::string(goal == PairScan::Goal::kNext ? "next" : "previous") + " from " +
                                    std::to_string(offset) + ", block " + std::to_string(block);
          // The state is asserted first because the run and the wrapped flag mean something only
          // once a run is found. A failure here ends the whole test, not just this case.
          ASSERT_EQ(scan.Current(), want.found ? PairScan::State::kFound : PairScan::State::kNotFound) << where;
          if (want.found) {
            EXPECT_EQ(scan.Run(), want.run) << where << ": got " << scan.Run().offset << "+" << scan.Run().length;
            EXPECT_EQ(scan.Wrapped(), want.wrapped) << where;
          }
        }
      }
      const PairScan counted = run(PairScan::Goal::kCount, 0, block);
      ASSERT_EQ(counted.Current(), PairScan::State::kCounted);
      uint64_t bytes = 0;
      for (const DifferenceRun& r : runs) bytes += r.length;
      EXPECT_EQ(counted.Counts().runs, runs.size()) << "block " << block;
      EXPECT_EQ(counted.Counts().bytes, bytes) << "block " << block;
    }
  }
}

TEST(PairScan, ReadsAtMostOneBlockOfEachFileAStep) {
  const Pair p = MakePair({"", 10 * 1000, 10 * 1000, {{9999, 1}}});
  PairScan scan(PairSizes{p.a.size(), p.b.size()}, PairScan::Goal::kNext, 0, 1000);
  // Counts the reads of the first file only, and is reset before each step.
  int reads = 0;
  const BlockReader plainA = ReaderOf(p.a);
  const BlockReader plainB = ReaderOf(p.b);
  const BlockReader ra = [&](uint64_t o, uint8_t* out, size_t n, size_t& got) {
    ++reads;
    EXPECT_LE(n, 1000u);
    return plainA(o, out, n, got);
  };
  const BlockReader rb = [&](uint64_t o, uint8_t* out, size_t n, size_t& got) { return plainB(o, out, n, got); };
  int steps = 0;
  PairScan::State state;
  do {
    reads = 0;
    state = scan.Step(ra, rb);
    ++steps;
    EXPECT_LE(reads, 1);
  } while (state == PairScan::State::kRunning);
  // The only difference is in the last of ten 1000-byte blocks, so a scan limited to one block a
  // step needs at least ten steps.
  EXPECT_GE(steps, 10);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(scan.Run(), (DifferenceRun{9999, 1}));
}

TEST(PairScan, AReadErrorNamesTheFileAndOffset) {
  const Pair p = MakePair({"", 5000, 5000, {}});
  const BlockReader ra = ReaderOf(p.a);
  // Reads starting at 2000 or later fail. No bytes are written on success, which is enough because
  // the test looks at the error and not at the counts.
  const BlockReader failing = [](uint64_t offset, uint8_t*, size_t count, size_t& got) {
    got = offset >= 2000 ? 0 : count;
    return offset < 2000;
  };
  PairScan scan(PairSizes{5000, 5000}, PairScan::Goal::kCount, 0, 1000);
  while (scan.Step(ra, failing) == PairScan::State::kRunning) {
  }
  EXPECT_EQ(scan.Current(), PairScan::State::kReadError);
  EXPECT_TRUE(scan.ErrorInSecond());
  EXPECT_EQ(scan.ErrorOffset(), 2000u);
}

// The scan is told 3000 bytes for both files, but the second reader runs out at 1500 and still
// reports success. The bytes it cannot give count as differing, up to the size told at the start.
TEST(PairScan, AFileThatShrankDiffersWhereItsBytesAreGone) {
  const Pair p = MakePair({"", 3000, 3000, {}});
  const Bytes shrunk(p.b.begin(), p.b.begin() + 1500);
  const BlockReader ra = ReaderOf(p.a);
  const BlockReader rb = ReaderOf(shrunk);
  PairScan scan(PairSizes{3000, 3000}, PairScan::Goal::kNext, 0, 1000);
  while (scan.Step(ra, rb) == PairScan::State::kRunning) {
  }
  ASSERT_EQ(scan.Current(), PairScan::State::kFound);
  EXPECT_EQ(scan.Run(), (DifferenceRun{1500, 1500}));
}

// ---- The loops of each instruction set against the byte loop ----

std::vector<const CompareLoops*> LoopSets() {
  std::vector<const CompareLoops*> sets = {&BaselineCompareLoops()};
  if (Avx2CompareLoops() != nullptr) sets.push_back(Avx2CompareLoops());
  return sets;
}

TEST(ByteCompareLoops, AgreeWithTheByteLoopAtEveryLengthAndPlace) {
  std::mt19937 random(11);
  for (const CompareLoops* loops : LoopSets()) {
    for (size_t n = 0; n <= 200; ++n) {
      Bytes a(n), b(n);
      for (size_t i = 0; i < n; ++i) a[i] = b[i] = static_cast<uint8_t>(random());
      // Differences at a few places, and a stretch where every byte differs.
      for (size_t i = 0; i < n; ++i)
        if (random() % 9 == 0 || (i >= n / 3 && i < n / 2)) b[i] ^= 1;
      // The first-position functions return n when there is no such byte, the last-end functions
      // return 0, and an end is one past the byte. For 1 2 3 against 1 9 3 the values are
      // difference 1, agreement 0, difference end 2 and agreement end 3.
      size_t firstDiff = n, firstSame = n, lastDiff = 0, lastSame = 0;
      DifferenceCounts want;
      for (size_t i = 0; i < n; ++i) {
        const bool differs = a[i] != b[i];
        if (differs && firstDiff == n) firstDiff = i;
        if (!differs && firstSame == n) firstSame = i;
        if (differs) lastDiff = i + 1, ++want.bytes;
        if (!differs) lastSame = i + 1;
        // A run is counted at its first byte, the one with no differing byte before it.
        if (differs && (i == 0 || a[i - 1] == b[i - 1])) ++want.runs;
      }
      EXPECT_EQ(loops->firstDifference(a.data(), b.data(), n), firstDiff) << n;
      EXPECT_EQ(loops->firstAgreement(a.data(), b.data(), n), firstSame) << n;
      EXPECT_EQ(loops->lastDifferenceEnd(a.data(), b.data(), n), lastDiff) << n;
      EXPECT_EQ(loops->lastAgreementEnd(a.data(), b.data(), n), lastSame) << n;
      // The flag goes in as whether the bytes before this stretch ended in a run, and comes back
      // as whether this stretch does. With no bytes it stays false.
      bool inRun = false;
      const DifferenceCounts got = loops->countDifferences(a.data(), b.data(), n, inRun);
      EXPECT_EQ(got.runs, want.runs) << n;
      EXPECT_EQ(got.bytes, want.bytes) << n;
      EXPECT_EQ(inRun, n > 0 && a[n - 1] != b[n - 1]) << n;
    }
  }
}

TEST(ByteCompareLoops, ARunGoingOnIntoAStretchIsNotCountedTwice) {
  for (const CompareLoops* loops : LoopSets()) {
    const Bytes a(130, 0);
    const Bytes b(130, 1);
    // The run began before this stretch, so its 130 bytes are counted but no new run is, and the
    // flag stays set for a stretch that follows. A length of 130 is not a multiple of 32, so it
    // does not divide evenly into AVX2 vectors.
    bool inRun = true;
    const DifferenceCounts c = loops->countDifferences(a.data(), b.data(), a.size(), inRun);
    EXPECT_EQ(c.runs, 0u);
    EXPECT_EQ(c.bytes, 130u);
    EXPECT_TRUE(inRun);
  }
}

}  // namespace
