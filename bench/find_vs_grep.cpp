// Finding a 12-byte pattern that is absent from a 1 GiB cached file of
// random bytes: the whole program, headless, from Enter in the Find dialog
// to the "Not found" box, side by side in the same run with
// `LC_ALL=C grep -c -F` on the same file.  Prints the median of the rounds,
// the throughput of each and the ratio (grep's time over ours: above 1 is
// faster than grep).  Then the same search over a 64 GiB sparse file, for
// the peak memory of the process (ru_maxrss), which stays flat.
//
//   bench_find_vs_grep [MiB (1024)] [rounds (5)] [--sparse GiB (64), 0 for none]
//   bench_find_vs_grep --find FILE PATTERN
// The second form is one whole process: start, open FILE, Ctrl+F, type the
// pattern, Enter, wait for the box, end; for timing beside grep from
// outside.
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

#include "bench/bench_files.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "shell/edit_state.h"
#include "shell/main_routine.h"
#include "support/shell_handles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Absent from the file: checked by grep's count of 0 before timing.
constexpr char kPattern[] = "Vexlor-12byt";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using bench_files::Median;
using bench_files::WarmCache;
using bench_files::WriteRandomFile;

// LC_ALL=C grep -c -F PATTERN FILE, from spawn to exit; its exit code 1
// (no line matched) is the expected one.  Negative when grep cannot run or
// finds the pattern.
double TimeGrep(const fs::path& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string path = file.string();
  char name[] = "grep", count[] = "-c", fixed[] = "-F";
  std::string pattern = kPattern;
  char* argv[] = {name, count, fixed, pattern.data(), path.data(), nullptr};
  std::vector<std::string> env = {"LC_ALL=C"};
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("LC_ALL=", 0) != 0) env.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "grep", &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return -1;
  return Seconds(Clock::now() - start);
}

HWND NotFoundBox(driver::Probe& p) {
  driver::WindowQuery q;
  q.text = std::string("Not found: \"") + kPattern + "\"";
  q.visibleOnly = true;
  return p.FindWindow(q);
}

// The program, headless, on `file`: the time from Enter in the Find dialog
// to the "Not found" box; negative when the box never came.
double TimeFind(const fs::path& file, const fs::path& config) {
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  vexlor::kernel::ReinitialiseDriveState();
  Clock::time_point enter{}, box{};
  std::vector<driver::Step> steps = {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [&](driver::Probe& p) {
        p.Type(kPattern);
        enter = Clock::now();
        p.Key(VK_NEWLINE);
      },
  };
  // Until the box is up: each step only looks, then lets the queue run.
  for (int i = 0; i < 1000000; ++i) {
    steps.push_back([&](driver::Probe& p) {
      if (box == Clock::time_point{} && NotFoundBox(p) != NULLHANDLE) {
        box = Clock::now();
        p.Key(VK_NEWLINE);
        p.Key(VK_F3);
        return;
      }
      p.Wait(1);  // the search's timer falls due
    });
  }
  driver::RunMain(VexlorMain, {file.string()}, std::move(steps));
  if (box == Clock::time_point{}) return -1;
  return Seconds(box - enter);
}

// The peak resident memory of this process (VmHWM), in KiB.
long PeakKiB() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, status) != nullptr)
    if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
  std::fclose(status);
  return kib;
}

// This program's --find form on `file` as a process of its own: its wall
// time and its peak memory (KiB, as it reports it), or a negative time when
// it failed.
struct ProcessFigures {
  double seconds = -1;
  long peakKiB = 0;
};

ProcessFigures SpawnFind(const char* self, const fs::path& file, const fs::path& report) {
  std::string path = file.string(), me = self, mode = "--find", pattern = kPattern;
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

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = fs::temp_directory_path() / ("vexlor-bench-find-" + std::to_string(getpid()));
  fs::create_directories(dir);
  if (argc == 4 && std::string(argv[1]) == "--find") {
    const double s = TimeFind(argv[2], dir / "config");
    fs::remove_all(dir);
    std::printf("%ld\n", PeakKiB());
    return s < 0 ? 1 : 0;
  }
  const uint64_t mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  uint64_t sparseGiB = 64;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--sparse") sparseGiB = std::strtoull(argv[i + 1], nullptr, 10);

  const fs::path file = dir / "random.bin";
  WriteRandomFile(file, mib << 20);
  WarmCache(file);
  if (TimeGrep(file) < 0) {
    std::printf("grep cannot run here, or the pattern is in the file\n");
    fs::remove_all(dir);
    return 1;
  }
  std::vector<double> ours, grep;
  for (int r = 0; r < rounds; ++r) {
    grep.push_back(TimeGrep(file));
    ours.push_back(TimeFind(file, dir / "config"));
  }
  const double o = Median(ours), g = Median(grep);
  const double gib = static_cast<double>(mib) / 1024;
  std::printf("find, Enter to \"Not found\": %.3f s (%.2f GiB/s)\n", o, gib / o);
  std::printf("LC_ALL=C grep -c -F:        %.3f s (%.2f GiB/s)\n", g, gib / g);
  std::printf("ratio grep time / find time: %.2f (above 1: faster than grep)\n", g / o);
  fs::remove(file);

  // Memory as a whole process: the same search over a file of one line and
  // over the sparse file.
  if (sparseGiB > 0) {
    const fs::path tiny = dir / "tiny.bin", sparse = dir / "sparse.bin";
    WriteRandomFile(tiny, 16);
    const int fd = ::open(sparse.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    if (fd >= 0 && ::ftruncate(fd, static_cast<off_t>(sparseGiB << 30)) == 0) {
      ::close(fd);
      const ProcessFigures small = SpawnFind(argv[0], tiny, dir / "report");
      const ProcessFigures big = SpawnFind(argv[0], sparse, dir / "report");
      std::printf("whole process, 16-byte file: %.2f s, peak RSS %ld KiB\n", small.seconds, small.peakKiB);
      std::printf("whole process, %llu GiB sparse file: %.2f s, peak RSS %ld KiB\n",
                  static_cast<unsigned long long>(sparseGiB), big.seconds, big.peakKiB);
    }
  }
  fs::remove_all(dir);
  return 0;
}
