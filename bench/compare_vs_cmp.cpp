// Comparing two cached files of 1 GiB that differ only in their last byte:
// the pair scan's whole-pair count (its own blocks, its loops), side by
// side in the same run with `cmp` (GNU diffutils) on the same pair and
// with the limit, two blocks of the scan's size read and compared with
// memcmp.  Then F6 to a difference 512 MiB ahead (the scan for the next
// run from offset 0), and the count over two sparse files of 64 GiB for
// the peak memory of the process (ru_maxrss), which stays flat.  Prints
// each figure's median over the rounds, its throughput and the ratios:
// cmp's time over ours (above 1: faster than cmp) and ours over the
// limit's.
//
//   bench_compare_vs_cmp [MiB (1024)] [rounds (5)] [--sparse GiB (64), 0 for none]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/proc_figures.h"
#include "engine/pair_scan.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A descriptor for the run of the benchmark.
class Fd {
 public:
  explicit Fd(const fs::path& p) : fd_(::open(p.c_str(), O_RDONLY)) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

BlockReader ReaderOf(const Fd& fd) {
  return [&fd](uint64_t offset, uint8_t* out, size_t count, size_t& got) {
    const ssize_t n = ::pread(fd.get(), out, count, static_cast<off_t>(offset));
    got = n > 0 ? static_cast<size_t>(n) : 0;
    return n >= 0;
  };
}

// The scan to its end; negative when its answer is not `check`'s.
double TimeScan(const fs::path& a, const fs::path& b, PairScan::Goal goal, bool (*check)(const PairScan&)) {
  const Fd fa(a), fb(b);
  const auto start = Clock::now();
  PairScan scan(PairSizes{fs::file_size(a), fs::file_size(b)}, goal, 0);
  const BlockReader ra = ReaderOf(fa), rb = ReaderOf(fb);
  while (scan.Step(ra, rb) == PairScan::State::kRunning) {
  }
  const double s = Seconds(Clock::now() - start);
  return check(scan) ? s : -1;
}

// Two blocks of the scan's size read and compared with memcmp, to the end.
double TimeMemcmpReading(const fs::path& a, const fs::path& b) {
  const Fd fa(a), fb(b);
  std::vector<uint8_t> x(kCompareBlockBytes), y(kCompareBlockBytes);
  const auto start = Clock::now();
  int differing = 0;
  for (off_t at = 0;; at += static_cast<off_t>(x.size())) {
    const ssize_t gx = ::pread(fa.get(), x.data(), x.size(), at);
    const ssize_t gy = ::pread(fb.get(), y.data(), y.size(), at);
    if (gx <= 0 || gy <= 0) break;
    differing += std::memcmp(x.data(), y.data(), static_cast<size_t>(std::min(gx, gy))) != 0;
  }
  const double s = Seconds(Clock::now() - start);
  return differing == 1 ? s : -1;
}

// `cmp a b`, its output thrown away; it exits 1 for files that differ.
double TimeCmp(const fs::path& a, const fs::path& b) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string cmp = "cmp", sa = a.string(), sb = b.string();
  char* argv[] = {cmp.data(), sa.data(), sb.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "cmp", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return -1;
  return Seconds(Clock::now() - start);
}

// b: a copy of a with the byte at `at` changed.
void CopyWithByteChanged(const fs::path& a, const fs::path& b, uint64_t at) {
  fs::copy_file(a, b, fs::copy_options::overwrite_existing);
  const int fd = ::open(b.c_str(), O_RDWR);
  uint8_t byte = 0;
  if (fd < 0 || ::pread(fd, &byte, 1, static_cast<off_t>(at)) != 1) std::abort();
  byte ^= 0xFF;
  if (::pwrite(fd, &byte, 1, static_cast<off_t>(at)) != 1) std::abort();
  ::close(fd);
}

void Report(const char* what, double seconds, uint64_t bytes) {
  std::printf("%-44s %8.3f s  %8.2f GiB/s\n", what, seconds,
              seconds > 0 ? static_cast<double>(bytes) / (1 << 30) / seconds : 0.0);
}

template <class F>
double MedianOf(int rounds, F f) {
  std::vector<double> t;
  for (int i = 0; i < rounds; ++i) t.push_back(f());
  for (const double s : t)
    if (s < 0) return -1;
  return bench_files::Median(t);
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t mib = 1024;
  int rounds = 5;
  uint64_t sparseGiB = 64;
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--sparse" && i + 1 < argc) {
      sparseGiB = std::strtoull(argv[++i], nullptr, 10);
    } else {
      plain.emplace_back(argv[i]);
    }
  }
  if (!plain.empty()) mib = std::strtoull(plain[0].c_str(), nullptr, 10);
  if (plain.size() > 1) rounds = std::atoi(plain[1].c_str());
  const fs::path dir = fs::temp_directory_path() / ("vexlor-bench-compare-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path a = dir / "a.bin", last = dir / "last.bin", half = dir / "half.bin";
  const uint64_t bytes = mib << 20;
  bench_files::WriteRandomFile(a, bytes);
  CopyWithByteChanged(a, last, bytes - 1);
  CopyWithByteChanged(a, half, bytes / 2);
  for (const fs::path& p : {a, last, half}) bench_files::WarmCache(p);

  std::printf("Two cached files of %llu MiB, differing in their last byte; medians of %d rounds\n",
              static_cast<unsigned long long>(mib), rounds);
  const double ours = MedianOf(rounds, [&] {
    return TimeScan(a, last, PairScan::Goal::kCount,
                    [](const PairScan& s) { return s.Counts().runs == 1 && s.Counts().bytes == 1; });
  });
  const double limit = MedianOf(rounds, [&] { return TimeMemcmpReading(a, last); });
  const double cmp = MedianOf(rounds, [&] { return TimeCmp(a, last); });
  Report("vexlor pair scan (whole-pair count)", ours, 2 * bytes);
  Report("limit: 4 MiB blocks read, memcmp", limit, 2 * bytes);
  Report("cmp (GNU diffutils)", cmp, 2 * bytes);
  if (ours > 0 && cmp > 0) std::printf("cmp / vexlor:   %.2fx (at least 2 wanted)\n", cmp / ours);
  if (ours > 0 && limit > 0) std::printf("vexlor / limit: %.2fx (at most 1.5 wanted)\n", ours / limit);

  const double next = MedianOf(rounds, [&] {
    return TimeScan(a, half, PairScan::Goal::kNext, [](const PairScan& s) {
      return s.Current() == PairScan::State::kFound && s.Run().length == 1;
    });
  });
  std::printf("F6 to the difference %llu MiB ahead: %.3f s (under 0.25 s wanted)\n",
              static_cast<unsigned long long>(mib / 2), next);
  fs::remove(half);
  fs::remove(last);
  fs::remove(a);

  if (sparseGiB > 0) {
    const fs::path sa = dir / "sparse-a.bin", sb = dir / "sparse-b.bin";
    for (const fs::path& p : {sa, sb}) {
      const int fd = ::open(p.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
      if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(sparseGiB << 30)) != 0) std::abort();
      ::close(fd);
    }
    const long before = bench_files::PeakKiB();
    const double s = TimeScan(sa, sb, PairScan::Goal::kCount, [](const PairScan& r) { return r.Counts().runs == 0; });
    std::printf("Two sparse files of %llu GiB: counted in %.1f s, peak RSS %.1f MB (before %.1f MB; under 30 wanted)\n",
                static_cast<unsigned long long>(sparseGiB), s, bench_files::PeakKiB() / 1024.0, before / 1024.0);
  }
  fs::remove_all(dir);
  return 0;
}
