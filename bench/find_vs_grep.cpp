// Find over a 1 GiB cached file: the whole program, headless, from Enter in
// the Find dialog to its answer (the "Not found" box, or the cursor on the
// match), through the program's own search path and its slices, side by
// side in the same run with ripgrep (`rg -F -c`, when installed) and
// `LC_ALL=C grep -c -F` on the same file.  The cases: a text pattern that is
// absent from a file of random bytes, the same found near the end, absent
// with the letter case ignored, absent with a "??" in hex, and the worst
// case of a search that compares candidates whole (254 x 00 then 01 00)
// over a file of zeros.  The limit is the machine's: memchr for a byte
// that is not there, over a buffer in memory, and over the file read in
// the search's own blocks.  Prints each figure's median over the rounds,
// its throughput and its ratios: ripgrep's time over ours (above 1: faster
// than ripgrep), ours over the limit's, and the worst case over the absent
// pattern.  Then the worst case over a 64 GiB sparse file, for the peak
// memory of the process (ru_maxrss), which stays flat.
//
//   bench_find_vs_grep [MiB (1024)] [rounds (5)] [--sparse GiB (64), 0 for none]
//   bench_find_vs_grep --find FILE PATTERN
//   bench_find_vs_grep --find-hex FILE HEX
// The other forms are one whole process each: start, open FILE, Ctrl+F,
// type the text pattern (or hex bytes), Enter, wait for the "Not found"
// box, end; for timing beside grep or ripgrep from outside.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/bench_process.h"
#include "bench/find_timing.h"
#include "bench/proc_figures.h"
#include "engine/block_search.h"
#include "engine/selection.h"
#include "engine/view_state.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "shell/edit_state.h"
#include "shell/main_routine.h"
#include "support/shell_handles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Absent from the file: checked by grep's count of 0 before timing.
constexpr char kPattern[] = "Vexlor-12byt";
// Written into the file this far before its end.
constexpr char kFoundPattern[] = "Vexlor-found";
constexpr uint64_t kFoundBeforeEnd = 4096;

std::string WorstCaseHex() {
  std::string hex;
  for (int i = 0; i < 254; ++i) hex += "00 ";
  return hex + "01 00";
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using bench_files::FindCase;
using bench_files::Median;
using bench_files::TimeFind;
using bench_files::TimeProcess;
using bench_files::WarmCache;
using bench_files::WriteRandomFile;

// memchr for a byte that is not there: over `bytes` bytes of zeros in
// memory, or over the file read as the search reads it, in blocks of the
// search's size into one buffer.
double TimeMemchrInMemory(uint64_t bytes) {
  std::vector<uint8_t> zeros(bytes, 0);
  const auto start = Clock::now();
  const void* hit = std::memchr(zeros.data(), 1, zeros.size());
  const double s = Seconds(Clock::now() - start);
  return hit == nullptr ? s : -1;
}

double TimeMemchrReading(const fs::path& zeros) {
  std::vector<uint8_t> block(kSearchBlockBytes);
  const int fd = ::open(zeros.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  const auto start = Clock::now();
  bool seen = false;
  for (off_t at = 0;; at += static_cast<off_t>(block.size())) {
    const ssize_t got = ::pread(fd, block.data(), block.size(), at);
    if (got <= 0) break;
    seen |= std::memchr(block.data(), 1, static_cast<size_t>(got)) != nullptr;
  }
  const double s = Seconds(Clock::now() - start);
  ::close(fd);
  return seen ? -1 : s;
}

void WriteZerosFile(const fs::path& file, uint64_t bytes) {
  std::vector<char> block(1 << 20, 0);
  const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (fd < 0) std::exit(1);
  for (uint64_t done = 0; done < bytes; done += block.size())
    if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) std::exit(1);
  ::close(fd);
}

void Plant(const fs::path& file, uint64_t at, const char* text) {
  const int fd = ::open(file.c_str(), O_WRONLY);
  if (fd < 0 || ::pwrite(fd, text, std::strlen(text), static_cast<off_t>(at)) != static_cast<ssize_t>(std::strlen(text)))
    std::exit(1);
  ::close(fd);
}

bool HaveRipgrep() { return TimeProcess({"rg", "--version"}, 0) >= 0; }

// This program's --find form on `file` as a process of its own: its wall
// time and its peak memory (KiB, as it reports it), or a negative time when
// it failed.
struct ProcessFigures {
  double seconds = -1;
  long peakKiB = 0;
};

ProcessFigures SpawnFind(const char* self, const fs::path& file, const std::string& hex, const fs::path& report) {
  std::string path = file.string(), me = self, mode = "--find-hex", pattern = hex;
  char* argv[] = {me.data(), mode.data(), path.data(), pattern.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = Seconds(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  long kib = -1;
  if (FILE* f = std::fopen(report.c_str(), "r")) {
    if (std::fscanf(f, "%ld", &kib) != 1) kib = -1;
    std::fclose(f);
  }
  return {seconds, kib};
}

// A figure's median over the rounds; "-" where a tool is missing or failed.
struct Row {
  std::vector<double> find, rg, grep;
};

void PrintRow(const FindCase& c, const Row& r, double gib, double limit) {
  const double f = Median(r.find), rg = Median(r.rg), g = Median(r.grep);
  std::printf("%-34s %7.3f s %6.2f GiB/s", c.what, f, gib / f);
  if (rg > 0) std::printf(" | rg %7.3f s %6.2f GiB/s, rg/find %.2f", rg, gib / rg, rg / f);
  if (g > 0) std::printf(" | grep %7.3f s, grep/find %.2f", g, g / f);
  if (limit > 0) std::printf(" | find/limit %.2f", f / limit);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = fs::temp_directory_path() / ("vexlor-bench-find-" + std::to_string(getpid()));
  fs::create_directories(dir);
  if (argc == 4 && (std::string(argv[1]) == "--find" || std::string(argv[1]) == "--find-hex")) {
    const fs::path file = argv[2];
    FindCase c;
    c.what = "one process";
    c.typed = argv[3];
    c.hex = std::string(argv[1]) == "--find-hex";
    c.file = &file;
    const double s = TimeFind(c, dir / "config");
    fs::remove_all(dir);
    std::printf("%ld\n", bench_files::PeakKiB());
    return s < 0 ? 1 : 0;
  }
  const uint64_t mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  uint64_t sparseGiB = 64;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--sparse") sparseGiB = std::strtoull(argv[i + 1], nullptr, 10);

  const uint64_t bytes = mib << 20;
  const fs::path random = dir / "random.bin", zeros = dir / "zeros.bin";
  WriteRandomFile(random, bytes);
  Plant(random, bytes - kFoundBeforeEnd, kFoundPattern);
  WriteZerosFile(zeros, bytes);
  WarmCache(random);
  WarmCache(zeros);
  const std::string file = random.string();
  if (TimeProcess({"grep", "-c", "-F", kPattern, file}, 1) < 0) {
    std::printf("grep cannot run here, or the pattern is in the file\n");
    fs::remove_all(dir);
    return 1;
  }
  const bool rg = HaveRipgrep();
  auto rgOf = [&](std::vector<std::string> args) { return rg ? args : std::vector<std::string>{}; };
  const std::vector<FindCase> cases = {
      {"absent text", kPattern, false, true, &random, false, 0, rgOf({"rg", "-a", "-F", "-c", kPattern, file}),
       {"grep", "-c", "-F", kPattern, file}},
      {"found near the end", kFoundPattern, false, true, &random, true, bytes - kFoundBeforeEnd,
       rgOf({"rg", "-a", "-F", "-c", kFoundPattern, file}), {"grep", "-c", "-F", kFoundPattern, file}, 0},
      {"absent, letter case ignored", "vEXLOR-12BYT", false, false, &random, false, 0,
       rgOf({"rg", "-a", "-F", "-c", "-i", "vEXLOR-12BYT", file}), {"grep", "-c", "-F", "-i", "vEXLOR-12BYT", file}},
      {"absent hex with ??", "56 65 78 ?? 6F 72 2D 31 32 62 79 74", true, true, &random, false, 0,
       rgOf({"rg", "-a", "-c", "(?s-u)Vex.or-12byt", file}), {"grep", "-c", "-P", "(?s)Vex.or-12byt", file}},
      {"worst case, 254x00 01 00 over zeros", WorstCaseHex(), true, true, &zeros, false, 0,
       rgOf({"rg", "-a", "-c", "(?-u)\\x00{254}\\x01\\x00", zeros.string()}), {}},
  };
  std::vector<Row> rows(cases.size());
  std::vector<double> memory, reading;
  for (int r = 0; r < rounds; ++r) {
    memory.push_back(TimeMemchrInMemory(bytes));
    reading.push_back(TimeMemchrReading(zeros));
    for (size_t i = 0; i < cases.size(); ++i) {
      const FindCase& c = cases[i];
      if (!c.rg.empty()) rows[i].rg.push_back(TimeProcess(c.rg, c.toolExit));
      if (!c.grep.empty()) rows[i].grep.push_back(TimeProcess(c.grep, c.toolExit));
      rows[i].find.push_back(TimeFind(c, dir / "config"));
    }
  }
  const double gib = static_cast<double>(mib) / 1024;
  const double inMemory = Median(memory), limit = Median(reading);
  std::printf("limit, memchr over %.2f GiB in memory:        %7.3f s %6.2f GiB/s\n", gib, inMemory, gib / inMemory);
  std::printf("limit, memchr over the file in %zu KiB blocks: %7.3f s %6.2f GiB/s\n", kSearchBlockBytes >> 10, limit, gib / limit);
  for (size_t i = 0; i < cases.size(); ++i) PrintRow(cases[i], rows[i], gib, limit);
  if (!rg) std::printf("(ripgrep is not installed: scripts/bench.sh installs it)\n");
  std::printf("worst case / absent text: %.2f (goal: at most 3)\n", Median(rows.back().find) / Median(rows[0].find));
  fs::remove(random);
  fs::remove(zeros);

  // Memory as a whole process: the worst case over a file of one line and
  // over the sparse file.
  if (sparseGiB > 0) {
    const fs::path tiny = dir / "tiny.bin", sparse = dir / "sparse.bin";
    WriteRandomFile(tiny, 16);
    const int fd = ::open(sparse.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    if (fd >= 0 && ::ftruncate(fd, static_cast<off_t>(sparseGiB << 30)) == 0) {
      ::close(fd);
      const ProcessFigures small = SpawnFind(argv[0], tiny, WorstCaseHex(), dir / "report");
      const ProcessFigures big = SpawnFind(argv[0], sparse, WorstCaseHex(), dir / "report");
      std::printf("whole process, worst case, 16-byte file: %.2f s, peak RSS %ld KiB\n", small.seconds, small.peakKiB);
      std::printf("whole process, worst case, %llu GiB sparse file: %.2f s, peak RSS %ld KiB\n",
                  static_cast<unsigned long long>(sparseGiB), big.seconds, big.peakKiB);
    }
  }
  fs::remove_all(dir);
  return 0;
}
