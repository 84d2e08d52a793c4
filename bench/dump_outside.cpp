// The dump through the engine's public calls, made from outside the
// program's libraries, beside the limit formatter, in one process.
//
//   bench_dump_outside [MiB (256)] [rounds (11)]
//
// This file is compiled as a caller of the engine would compile it: not
// optimised together with the program's libraries (the build leaves this
// benchmark out of the link-time optimisation), so nothing of the engine is
// inlined into its loop.  Each round times, over the same cached file of
// random bytes, the limit formatter (64 KiB reads, each 16 bytes made into
// its line with SSSE3, bench/limit_format.h), the engine's line-at-a-time
// dump (one SeekLine, then ReadLine and FormatDumpLine for every line) and
// its dump by runs of lines (one SeekLine, then ReadLines and
// FormatPrinterLines for each block's worth of lines), all writing their
// 78-byte lines in 64 KiB blocks to /dev/null.  A first pass
// checks that all give the same bytes (a hash of every block written).
// Prints the median of each and the median of the ratios, round by round.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/limit_format.h"
#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "platform/kernel/drives/drive_state.h"
#include "pm/dos.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 78-byte lines in 64 KiB writes to /dev/null, hashed when asked.
class Sink {
 public:
  static constexpr size_t kLines = 65536 / limit_format::kLine;
  explicit Sink(bool hash) : fd_(::open("/dev/null", O_WRONLY)), hash_(hash) {}
  ~Sink() { ::close(fd_); }
  char* Line() { return Lines(1); }
  // Room for `count` lines (at most kLines) at the end of the block.
  char* Lines(size_t count) {
    if (used_ + count * limit_format::kLine > sizeof buffer_) Flush();
    char* lines = buffer_ + used_;
    used_ += count * limit_format::kLine;
    return lines;
  }
  void Flush() {
    if (hash_) {
      for (size_t i = 0; i < used_; ++i) sum_ = (sum_ ^ static_cast<unsigned char>(buffer_[i])) * 0x100000001B3ull;
    }
    if (used_ > 0 && ::write(fd_, buffer_, used_) < 0) std::exit(1);
    used_ = 0;
  }
  uint64_t Sum() const { return sum_; }

 private:
  int fd_;
  bool hash_;
  size_t used_ = 0;
  uint64_t sum_ = 0xCBF29CE484222325ull;
  char buffer_[kLines * limit_format::kLine];
};

uint64_t DumpLimit(const fs::path& file, bool hash) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) std::exit(1);
  Sink out(hash);
  std::vector<unsigned char> in(64 * 1024);
  uint32_t offset = 0;
  for (;;) {
    const ssize_t n = ::read(fd, in.data(), in.size());
    if (n <= 0) break;
    for (size_t at = 0; at < static_cast<size_t>(n); at += 16, offset += 16) {
      const size_t count = std::min<size_t>(16, static_cast<size_t>(n) - at);
      if (count == 16) {
        limit_format::FormatLine(in.data() + at, offset, out.Line());
      } else {
        limit_format::FormatShortLine(in.data() + at, count, offset, out.Line());
      }
    }
  }
  out.Flush();
  ::close(fd);
  return out.Sum();
}

// As the window reads the file: one seek, then line by line.
uint64_t DumpEngine(bool hash) {
  Sink out(hash);
  BYTE bytes[16];
  uint64_t offset = SeekLine(0);
  while (const USHORT count = ReadLine(bytes)) {
    char* line = out.Line();
    FormatDumpLine(bytes, count, line, static_cast<ULONG>(offset));
    line[76] = '\n';
    line[77] = '\r';
    offset += 16;
  }
  out.Flush();
  return out.Sum();
}

// A run of lines a call: one SeekLine, then ReadLines for as many lines as
// the sink's block holds and FormatPrinterLines (each line followed by LF
// and CR) straight into it.
uint64_t DumpEngineRuns(bool hash) {
  Sink out(hash);
  BYTE bytes[Sink::kLines * 16];
  uint64_t offset = SeekLine(0);
  while (const size_t count = ReadLines(bytes, Sink::kLines)) {
    const size_t lines = (count + 15) / 16;
    FormatPrinterLines(bytes, count, offset, kNarrowLayout, out.Lines(lines));
    offset += count;
    if (count < Sink::kLines * 16) break;
  }
  out.Flush();
  return out.Sum();
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

}  // namespace

int main(int argc, char** argv) {
  const uint64_t mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 256;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
  const fs::path dir = fs::temp_directory_path() / ("vexlor-outside-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "random.bin";
  // A short last line, so both write one.
  bench_files::WriteRandomFile(file, (mib << 20) + 4);
  bench_files::WarmCache(file);
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);  // C: is the host's "/"
  vexlor::kernel::ReinitialiseDriveState();
  const std::string name = "C:" + fs::absolute(file).string();
  USHORT action = 0;
  if (DosOpen(name.c_str(), &viewState.fileHandle, &action, 0, FILE_NORMAL, FILE_OPEN,
              OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0) != NO_ERROR) {
    std::fprintf(stderr, "cannot open %s\n", file.c_str());
    return 1;
  }
  const uint64_t limitSum = DumpLimit(file, true);
  const bool same = limitSum == DumpEngine(true);
  const bool sameRuns = limitSum == DumpEngineRuns(true);
  std::vector<double> limit, engine, ratios, runs, runRatios;
  for (int r = 0; r < rounds + 1; ++r) {  // the first round warms up
    auto start = Clock::now();
    DumpLimit(file, false);
    const double l = Seconds(start);
    start = Clock::now();
    DumpEngine(false);
    const double e = Seconds(start);
    start = Clock::now();
    DumpEngineRuns(false);
    const double n = Seconds(start);
    if (r == 0) continue;
    limit.push_back(l);
    engine.push_back(e);
    ratios.push_back(e / l);
    runs.push_back(n);
    runRatios.push_back(n / l);
  }
  DosClose(viewState.fileHandle);
  fs::remove_all(dir);
  std::printf("dump of %llu MiB of random bytes (cached) from outside the engine's libraries, median of %d rounds\n",
              static_cast<unsigned long long>(mib), rounds);
  std::printf("  the limit formatter's bytes from the engine's calls: %s, runs of lines: %s\n", same ? "yes" : "NO",
              sameRuns ? "yes" : "NO");
  std::printf("  %-44s %8.3f s\n", "limit formatter (SSSE3, 64 KiB reads)", bench_files::Median(limit));
  std::printf("  %-44s %8.3f s   %5.2f x the limit\n", "SeekLine, then ReadLine + FormatDumpLine",
              bench_files::Median(engine), bench_files::Median(ratios));
  std::printf("  %-44s %8.3f s   %5.2f x the limit\n", "SeekLine, then ReadLines + FormatPrinterLines",
              bench_files::Median(runs), bench_files::Median(runRatios));
  return same && sameRuns ? 0 : 1;
}
