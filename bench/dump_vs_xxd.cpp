// The dump of a large cached file of random bytes to /dev/null, side by side
// with xxd on the same file: the program's own dump pipeline, 78-byte lines
// with LF CR written in 64 KiB blocks, once as the window reads it (one
// SeekLine, then ReadLine and FormatDumpLine line by line), once as the
// printout reads it (one read of the byte source per run of 768 lines,
// each run formatted with one FormatPrinterLines).  Prints the median of
// the rounds and the ratio to xxd.
//
//   bench_dump_vs_xxd [MiB (1024)] [rounds (3)]
//   bench_dump_vs_xxd --dump FILE [--runs]
// The second form only dumps FILE to standard output, for timing as a
// whole process beside `xxd FILE > /dev/null` and the limit program
// (bench_dump_limit).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "bench/bench_files.h"
#include "platform/kernel/drives/drive_state.h"
#include "pm/dos.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

using bench_files::Median;
using bench_files::WarmCache;
using bench_files::WriteRandomFile;

// Output in 64 KiB writes to /dev/null (or standard output), as a buffered
// device would take it.
class NullOutput {
 public:
  explicit NullOutput(bool toStandardOutput = false)
      : fd_(toStandardOutput ? ::dup(1) : ::open("/dev/null", O_WRONLY)) {}
  ~NullOutput() {
    Flush();
    ::close(fd_);
  }
  // Room for `bytes` more characters (at most 64 KiB); they count once
  // Took() says how many were written.
  char* Room(size_t bytes) {
    if (used_ + bytes > sizeof buffer_) Flush();
    return buffer_ + used_;
  }
  void Took(size_t bytes) { used_ += bytes; }
  char* Line() {
    char* line = Room(78);
    Took(78);
    return line;
  }

 private:
  void Flush() {
    if (used_ > 0 && ::write(fd_, buffer_, used_) < 0) std::exit(1);
    used_ = 0;
  }
  int fd_;
  size_t used_ = 0;
  char buffer_[65536 - 65536 % 78];
};

void DumpSequential(bool toStandardOutput = false) {
  NullOutput out(toStandardOutput);
  BYTE bytes[16];
  uint64_t offset = SeekLine(0);
  while (const USHORT count = ReadLine(bytes)) {
    char* line = out.Line();
    FormatDumpLine(bytes, count, line, static_cast<ULONG>(offset));
    line[76] = '\n';
    line[77] = '\r';
    offset += 16;
  }
}

void DumpInRuns(bool toStandardOutput = false) {
  constexpr USHORT kRunLines = 768;
  NullOutput out(toStandardOutput);
  BYTE bytes[kRunLines * 16];
  for (uint64_t line = 0;; line += kRunLines) {
    const uint64_t offset = line * 16;
    const size_t count = shownBytes.Read(offset, bytes, sizeof bytes).got;
    if (count == 0) break;
    out.Took(FormatPrinterLines(bytes, count, offset, kNarrowLayout, out.Room(kRunLines * 78)));
    if (count < kRunLines * 16) break;
  }
}

// xxd FILE > /dev/null, timed from spawn to exit; negative when xxd cannot
// be run.
double TimeXxd(const fs::path& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string path = file.string();
  char name[] = "xxd";
  char* argv[] = {name, path.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xxd", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return Seconds(start);
}

}  // namespace

bool OpenForDump(const fs::path& file, const fs::path& config) {
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);  // C: is the host's "/"
  vexlor::kernel::ReinitialiseDriveState();
  const std::string name = "C:" + fs::absolute(file).string();
  USHORT action = 0;
  return DosOpen(name.c_str(), &viewState.fileHandle, &action, 0, FILE_NORMAL, FILE_OPEN,
                 OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0) == NO_ERROR;
}

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--dump") {
    const fs::path config = fs::temp_directory_path() / ("vexlor-dump-" + std::to_string(::getpid()));
    if (!OpenForDump(argv[2], config)) return 1;
    if (argc > 3 && std::string(argv[3]) == "--runs") {
      DumpInRuns(true);
    } else {
      DumpSequential(true);
    }
    DosClose(viewState.fileHandle);
    fs::remove_all(config);
    return 0;
  }
  const uint64_t mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const char* tmp = std::getenv("TMPDIR");
  fs::path dir = fs::path(tmp && *tmp ? tmp : "/tmp") / ("vexlor-dump-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "random.bin";
  WriteRandomFile(file, mib << 20);
  WarmCache(file);

  if (!OpenForDump(file, dir / "config")) {
    std::fprintf(stderr, "cannot open %s\n", file.c_str());
    return 1;
  }

  std::vector<double> xxd, sequential, runs;
  for (int r = 0; r < rounds; ++r) {
    const double x = TimeXxd(file);
    if (x >= 0) xxd.push_back(x);
    auto start = Clock::now();
    DumpSequential();
    sequential.push_back(Seconds(start));
    start = Clock::now();
    DumpInRuns();
    runs.push_back(Seconds(start));
  }
  DosClose(viewState.fileHandle);
  viewState.fileHandle = kNoFile;
  fs::remove_all(dir);

  std::printf("dump of %llu MiB of random bytes to /dev/null, median of %d rounds\n",
              static_cast<unsigned long long>(mib), rounds);
  const double x = xxd.empty() ? -1 : Median(xxd);
  auto row = [&](const char* what, double s) {
    if (x > 0) {
      std::printf("  %-34s %8.3f s   xxd %8.3f s   %6.1f x xxd\n", what, s, x, x / s);
    } else {
      std::printf("  %-34s %8.3f s   (xxd not found)\n", what, s);
    }
  };
  row("one seek, then sequential lines", Median(sequential));
  row("runs of 768 lines, as printed", Median(runs));
  return 0;
}
