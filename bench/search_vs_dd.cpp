// Find through a large cached file beside `dd bs=4M` reading the same file
// to /dev/null: the program's own search (headless, from Enter in the Find
// dialog to the "Not found" box, through its slices) of a pattern absent
// from a file of random bytes, dd, and the limit of a reader that looks at
// what it reads (memchr over the file read with pread in the search's own
// blocks, one after the other), in interleaved rounds of the same
// run.  Prints each figure's median, its throughput, and the search's rate
// as a share of dd's.  Then both once more from the disk, the file's pages
// dropped from the page cache before each.
//
//   bench_search_vs_dd [GiB (8)] [rounds (3)]
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/bench_process.h"
#include "bench/find_timing.h"
#include "engine/block_search.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MemchrReading(const fs::path& file) {
  std::vector<uint8_t> block(kSearchBlockBytes);
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  const auto start = Clock::now();
  size_t seen = 0;
  for (off_t at = 0;; at += static_cast<off_t>(block.size())) {
    const ssize_t got = ::pread(fd, block.data(), block.size(), at);
    if (got <= 0) break;
    seen += std::memchr(block.data(), 0x7F, static_cast<size_t>(got)) != nullptr;
  }
  const double s = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(fd);
  return seen > 0 ? s : -1;  // random bytes hold 7F in every block
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t gib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 8;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  const fs::path dir = fs::temp_directory_path() / ("vexlor-bench-dd-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "random.bin";
  bench_files::WriteRandomFile(file, gib << 30);
  bench_files::WarmCache(file);
  const bench_files::FindCase absent{"absent text", "Vexlor-12byt", false, true, &file, false, 0, {}, {}};
  std::vector<double> find, dd, limit;
  for (int r = 0; r < rounds; ++r) {
    dd.push_back(bench_files::TimeProcess({"dd", "if=" + file.string(), "of=/dev/null", "bs=4M", "status=none"}, 0));
    limit.push_back(MemchrReading(file));
    find.push_back(bench_files::TimeFind(absent, dir / "config"));
  }
  const double g = static_cast<double>(gib);
  const double f = bench_files::Median(find), d = bench_files::Median(dd), l = bench_files::Median(limit);
  std::printf("cached %llu GiB file, medians of %d rounds\n", static_cast<unsigned long long>(gib), rounds);
  std::printf("dd bs=4M to /dev/null:                 %7.3f s %6.2f GiB/s\n", d, g / d);
  std::printf("pread %zu KiB blocks + memchr, in turn: %7.3f s %6.2f GiB/s\n", kSearchBlockBytes >> 10, l, g / l);
  std::printf("Find, absent text:                     %7.3f s %6.2f GiB/s | %.0f %% of dd's rate (goal: 90 %%) | %.2f of the in-turn limit's\n",
              f, g / f, 100 * d / f, l / f);
  // From the disk: the file's pages dropped before each (its rate is the
  // disk's, which the search's reads should keep up with).
  bench_files::DropPages(file);
  const double ddDisk = bench_files::TimeProcess({"dd", "if=" + file.string(), "of=/dev/null", "bs=4M", "status=none"}, 0);
  bench_files::DropPages(file);
  const double findDisk = bench_files::TimeFind(absent, dir / "config");
  std::printf("from the disk (pages dropped): dd %7.3f s %6.2f GiB/s | Find %7.3f s %6.2f GiB/s | %.0f %% of dd's rate\n",
              ddDisk, g / ddDisk, findDisk, g / findDisk, 100 * ddDisk / findDisk);
  fs::remove_all(dir);
  return 0;
}
