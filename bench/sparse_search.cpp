// Find over a sparse file (a disk image): 64 GiB of which 1 MiB of random
// bytes at its end is data, the rest one hole.  The whole program,
// headless, from Enter in the Find dialog to its answer, through its own
// search path and slices; the search as it was before it asked for the
// file's extents (every zero of the hole written by the byte source and
// looked at by the scanner: the extents hidden from it) beside the search
// that treats the hole at once, in the same run.  Before and after each
// search: the file's pages in the page cache (mincore) and the system's
// Cached figure (/proc/meminfo), the file's pages dropped before each
// round.  Prints each figure's median over the rounds.  First, two such
// images (their data at different places) compared whole by the pair scan
// with their holes asked for and hidden, with the peak memory.
//
//   bench_sparse_search [GiB (64)] [rounds (3)]
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/find_timing.h"
#include "bench/proc_figures.h"
#include "engine/pair_scan.h"
#include "tests/fixtures/hidden_holes.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMiB = uint64_t{1} << 20;

// The file's own pages in the page cache, KiB (as fincore counts them).
long ResidentKiB(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  const off_t size = ::lseek(fd, 0, SEEK_END);
  void* map = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return -1;
  const long page = ::sysconf(_SC_PAGESIZE);
  std::vector<unsigned char> in((static_cast<size_t>(size) + page - 1) / page);
  long pages = 0;
  if (::mincore(map, static_cast<size_t>(size), in.data()) == 0)
    for (const unsigned char c : in) pages += c & 1;
  ::munmap(map, static_cast<size_t>(size));
  return pages * page / 1024;
}

// A file of `bytes` bytes, all hole but 1 MiB of random data at `dataAt`.
void MakeDiskImage(const fs::path& file, uint64_t bytes, uint64_t dataAt) {
  const fs::path tail = file.string() + ".tail";
  bench_files::WriteRandomFile(tail, kMiB);
  std::vector<char> data(kMiB);
  const int in = ::open(tail.c_str(), O_RDONLY);
  const int out = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (in < 0 || out < 0 || ::read(in, data.data(), data.size()) != static_cast<ssize_t>(data.size()) ||
      ::ftruncate(out, static_cast<off_t>(bytes)) != 0 ||
      ::pwrite(out, data.data(), data.size(), static_cast<off_t>(dataAt)) != static_cast<ssize_t>(kMiB))
    std::exit(1);
  ::close(in);
  ::close(out);
  fs::remove(tail);
}

// The extents of a file as lseek's SEEK_DATA and SEEK_HOLE give them, as
// the byte source asks for them.
ExtentFinder ExtentsOf(int fd) {
  return [fd](uint64_t offset) -> SourceExtent {
    const off_t data = ::lseek(fd, static_cast<off_t>(offset), SEEK_DATA);
    if (data < 0) {
      const off_t end = ::lseek(fd, 0, SEEK_END);
      return {offset, std::max<uint64_t>(offset, static_cast<uint64_t>(end)), static_cast<uint64_t>(end) > offset};
    }
    if (static_cast<uint64_t>(data) > offset) return {offset, static_cast<uint64_t>(data), true};
    return {offset, static_cast<uint64_t>(::lseek(fd, data, SEEK_HOLE)), false};
  };
}

// Reads as the byte source reads: the data with pread, a hole's zeros
// written without a read.
BlockReader ReaderOf(int fd, ExtentFinder extents) {
  return [fd, extents](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    for (got = 0; got < count;) {
      const SourceExtent e = extents(offset + got);
      const size_t piece = static_cast<size_t>(std::min<uint64_t>(count - got, e.end - e.first));
      if (piece == 0) break;
      if (e.hole) {
        std::memset(out + got, 0, piece);
      } else if (::pread(fd, out + got, piece, static_cast<off_t>(offset + got)) != static_cast<ssize_t>(piece)) {
        return false;
      }
      got += piece;
    }
    return true;
  };
}

// Two disk images of the same size, 1 MiB of data in each at different
// places (the first's at its end, the second's in its middle), compared
// whole (the count of the differing runs and bytes) with their holes asked
// for by the scan and hidden from it (every zero compared, as before the
// scan asked), for the time and this process's peak memory.
void ComparePair(const fs::path& dir, uint64_t bytes) {
  const fs::path a = dir / "a.img", b = dir / "b.img";
  MakeDiskImage(a, bytes, bytes - kMiB);
  MakeDiskImage(b, bytes, bytes / 2);
  const int fa = ::open(a.c_str(), O_RDONLY), fb = ::open(b.c_str(), O_RDONLY);
  const ExtentFinder ea = ExtentsOf(fa), eb = ExtentsOf(fb);
  const BlockReader ra = ReaderOf(fa, ea), rb = ReaderOf(fb, eb);
  for (const bool asked : {true, false}) {
    const auto start = std::chrono::steady_clock::now();
    PairScan scan(PairSizes{bytes, bytes}, PairScan::Goal::kCount, 0);
    while ((asked ? scan.Step(ra, rb, ea, eb) : scan.Step(ra, rb)) == PairScan::State::kRunning) {
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Two %llu GiB disk images compared whole, holes %s: %8.3f s, %llu runs, %llu bytes differ; peak RSS %.1f MB (under 30 wanted)\n",
                static_cast<unsigned long long>(bytes >> 30), asked ? "asked for" : "hidden   ", s,
                static_cast<unsigned long long>(scan.Counts().runs), static_cast<unsigned long long>(scan.Counts().bytes),
                bench_files::PeakKiB() / 1024.0);
  }
  ::close(fa);
  ::close(fb);
  fs::remove(a);
  fs::remove(b);
}

struct Figures {
  std::vector<double> seconds, fileKiB, cachedKiB;
};

// One search from cold pages: its time and what it left in the page cache.
void Measure(const bench_files::FindCase& c, const fs::path& config, bool hideExtents, Figures& out) {
  bench_files::DropPages(*c.file);
  const long fileBefore = ResidentKiB(*c.file), cachedBefore = bench_files::CachedKiB();
  double s = 0;
  if (hideExtents) {
    const vexlor::testing::HiddenHoles disk;
    s = bench_files::TimeFind(c, config);
  } else {
    s = bench_files::TimeFind(c, config);
  }
  out.seconds.push_back(s);
  out.fileKiB.push_back(static_cast<double>(ResidentKiB(*c.file) - fileBefore));
  out.cachedKiB.push_back(static_cast<double>(bench_files::CachedKiB() - cachedBefore));
}

void Print(const char* what, const char* how, const Figures& f) {
  std::printf("%-30s %-44s %8.3f s | file's pages +%.0f KiB | Cached %+.0f KiB\n", what, how,
              bench_files::Median(f.seconds), bench_files::Median(f.fileKiB), bench_files::Median(f.cachedKiB));
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t gib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 64;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  const fs::path dir = fs::temp_directory_path() / ("vexlor-bench-sparse-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path image = dir / "image.bin";
  const uint64_t bytes = gib << 30;
  ComparePair(dir, bytes);  // first, for the peak memory of the comparison alone
  MakeDiskImage(image, bytes, bytes - kMiB);
  const std::vector<bench_files::FindCase> cases = {
      {"absent text", "Vexlor-12byt", false, true, &image, false, 0, {}, {}},
      {"absent, letter case ignored", "vEXLOR-12BYT", false, false, &image, false, 0, {}, {}},
      {"absent hex with ??", "56 65 78 ?? 6F 72 2D 31 32 62 79 74", true, true, &image, false, 0, {}, {}},
  };
  std::vector<Figures> hidden(cases.size()), known(cases.size());
  for (int r = 0; r < rounds; ++r) {
    for (size_t i = 0; i < cases.size(); ++i) {
      Measure(cases[i], dir / "config", false, known[i]);
      if (r == 0 || gib <= 16) Measure(cases[i], dir / "config", true, hidden[i]);  // slow: once at 64 GiB
    }
  }
  std::printf("Find over a %llu GiB sparse file, 1 MiB of data at its end (medians of %d rounds)\n",
              static_cast<unsigned long long>(gib), rounds);
  for (size_t i = 0; i < cases.size(); ++i) {
    Print(cases[i].what, "extents hidden (every zero looked at):", hidden[i]);
    Print(cases[i].what, "holes treated at once:", known[i]);
    std::printf("%-30s before/after %.0fx\n", "", bench_files::Median(hidden[i].seconds) / bench_files::Median(known[i].seconds));
  }
  fs::remove_all(dir);
  return 0;
}
