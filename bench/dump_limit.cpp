// The machine's practical limit for the dump, and the program beside it.
//
//   bench_dump_limit --format FILE
//     The limit program: FILE in 64 KiB reads, each 16 bytes made into its
//     76-cell line with SSSE3 (the address, the hex pairs, the characters,
//     as the program lays them out for files under 4 GiB) and LF CR, the
//     lines written to standard output in 64 KiB blocks.  Nothing else: no
//     seeks, no handles, no checks of the file.
//
//   bench_dump_limit BENCH_DIR [MiB (256)] [rounds (11)]
//     Makes a file of random bytes (cached), checks that the program's dump
//     (bench_dump_vs_xxd --dump), its dump in runs and its printout
//     (bench_print_dump --device) write exactly the limit program's bytes,
//     then times whole processes in pairs, round after round: the limit
//     program, the program's dump as the window reads it (one seek, then
//     line by line), the dump as the printout reads it (a seek and a read
//     per run of 768 lines, each run formatted at once), the printout
//     (bench_print_dump, to a file device that is /dev/null) and xxd.
//     Prints each one's median and the median of its ratios to the limit
//     program, round by round (a pair is timed close together, so a drift in
//     the machine's speed moves both).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/limit_format.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kBlock = 64 * 1024;
using limit_format::FormatLine;
using limit_format::FormatShortLine;
using limit_format::kLine;

int Format(const char* file) {
  const int fd = ::open(file, O_RDONLY);
  if (fd < 0) return 1;
  std::vector<unsigned char> in(kBlock);
  std::vector<char> out(kBlock - kBlock % kLine);
  size_t used = 0;
  uint32_t offset = 0;
  auto flush = [&] {
    if (used > 0 && ::write(1, out.data(), used) != static_cast<ssize_t>(used)) std::exit(1);
    used = 0;
  };
  for (;;) {
    const ssize_t n = ::read(fd, in.data(), in.size());
    if (n <= 0) break;
    for (size_t at = 0; at < static_cast<size_t>(n); at += 16, offset += 16) {
      if (used + kLine > out.size()) flush();
      const size_t count = std::min<size_t>(16, static_cast<size_t>(n) - at);
      if (count == 16) {
        FormatLine(in.data() + at, offset, out.data() + used);
      } else {
        FormatShortLine(in.data() + at, count, offset, out.data() + used);
      }
      used += kLine;
    }
  }
  flush();
  ::close(fd);
  return 0;
}

// The seconds a whole process takes, its output to `out`; negative when it
// fails.
double TimeProcess(const std::vector<std::string>& args, const char* out = "/dev/null") {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = ::open("/dev/null", O_RDWR);
    dup2(fd, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

using bench_files::Median;

bool SameBytes(const fs::path& a, const fs::path& b) {
  return std::system(("cmp -s '" + a.string() + "' '" + b.string() + "'").c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--format") return Format(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s --format FILE | %s BENCH_DIR [MiB] [rounds]\n", argv[0], argv[0]);
    return 2;
  }
  const fs::path benches = argv[1];
  const uint64_t mib = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 256;
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
  const fs::path dir = fs::temp_directory_path() / ("vexlor-limit-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "random.bin";
  {
    std::mt19937_64 random(0x5eed);
    std::vector<uint64_t> block(1 << 17);
    const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    for (uint64_t m = 0; m < mib; ++m) {
      for (uint64_t& v : block) v = random();
      if (::write(fd, block.data(), block.size() * 8) < 0) return 1;
    }
    // A short last line, so both write one.
    if (::write(fd, "tail", 4) < 0) return 1;
    ::close(fd);
  }
  const std::string self = fs::absolute(argv[0]).string();
  const std::string dump = (benches / "bench_dump_vs_xxd").string();
  const std::string print = (benches / "bench_print_dump").string();
  struct Entry {
    const char* name;
    std::vector<std::string> args;
    std::vector<double> seconds;
    std::vector<double> ratios;  // to the limit program in the same round
  };
  std::vector<Entry> entries = {
      {"limit program (SSSE3, 64 KiB reads)", {self, "--format", file}, {}, {}},
      {"dump, one seek then lines", {dump, "--dump", file}, {}, {}},
      {"dump in runs of 768 lines", {dump, "--dump", file, "--runs"}, {}, {}},
      {"printout to a file device", {print, file}, {}, {}},
      {"xxd", {"xxd", file}, {}, {}},
  };
  // The same bytes, line for line.
  const fs::path ours = dir / "ours.txt", limit = dir / "limit.txt";
  TimeProcess(entries[0].args, limit.c_str());
  TimeProcess(entries[1].args, ours.c_str());
  const bool same = SameBytes(ours, limit);
  TimeProcess(entries[2].args, ours.c_str());
  const bool sameInRuns = SameBytes(ours, limit);
  // The printer's device is a file that exists (it is appended to), named
  // in at most 31 characters.
  const fs::path printed = dir / "p";
  { std::ofstream(printed, std::ios::trunc); }
  const bool samePrinted = TimeProcess({print, file, "--device", printed.string()}) >= 0 && SameBytes(printed, limit);
  fs::remove(printed);
  fs::remove(ours);
  fs::remove(limit);
  std::printf("dump of %llu MiB of random bytes (cached), whole processes, median of %d rounds\n",
              static_cast<unsigned long long>(mib), rounds);
  std::printf("  the limit program's bytes from the dump: %s; in runs: %s; printed: %s\n", same ? "yes" : "NO",
              sameInRuns ? "yes" : "NO", samePrinted ? "yes" : "NO");
  for (int r = 0; r < rounds + 1; ++r) {  // the first round warms up
    const double limitSeconds = TimeProcess(entries[0].args);
    if (r > 0 && limitSeconds >= 0) entries[0].seconds.push_back(limitSeconds);
    // Each other entry right after a run of the limit program of its own.
    for (size_t i = 1; i < entries.size(); ++i) {
      const double base = TimeProcess(entries[0].args);
      const double s = TimeProcess(entries[i].args);
      if (r == 0 || s < 0) continue;
      entries[i].seconds.push_back(s);
      if (base > 0) entries[i].ratios.push_back(s / base);
    }
  }
  for (const Entry& e : entries) {
    if (e.seconds.empty()) {
      std::printf("  %-38s (could not be run)\n", e.name);
    } else {
      std::printf("  %-38s %8.3f s   %5.2f x the limit program\n", e.name, Median(e.seconds),
                  &e == &entries[0] ? 1.0 : Median(e.ratios));
    }
  }
  fs::remove_all(dir);
  return same && sameInRuns && samePrinted ? 0 : 1;
}
