// Opening a 64 GiB sparse file and painting the first full window (the
// whole program on the headless display, from its start to the first idle
// moment after the first paint), and one Page Down step on that file.  Each
// reports the peak resident memory of the process (getrusage ru_maxrss);
// run one benchmark per process (--benchmark_filter) to see each one's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/view_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "shell/main_routine.h"
#include "support/shell_handles.h"

namespace {

constexpr uint64_t kFileSize = uint64_t{64} << 30;

// A temporary directory with the sparse file and the profile; gone at exit.
class BenchFiles {
 public:
  BenchFiles() {
    char pattern[] = "/tmp/vexlor-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    file_ = (dir_ / "sparse64g.bin").string();
    const int fd = ::open(file_.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(kFileSize)) != 0) std::abort();
    const char tail[] = "the last bytes of 64 GiB";
    if (::pwrite(fd, tail, sizeof(tail), static_cast<off_t>(kFileSize - sizeof(tail))) < 0) std::abort();
    ::close(fd);
  }
  ~BenchFiles() { std::filesystem::remove_all(dir_); }
  const std::string& file() const { return file_; }

 private:
  std::filesystem::path dir_;
  std::string file_;
};

const BenchFiles& Files() {
  static BenchFiles files;
  return files;
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_KiB"] = static_cast<double>(usage.ru_maxrss);
}

void BM_OpenAndFirstPaint(benchmark::State& state) {
  const std::string file = Files().file();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto painted = start;
    driver::RunMain(VexlorMain, {file}, {[&](driver::Probe&) { painted = std::chrono::steady_clock::now(); }});
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_OpenAndFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same in a fresh process each time: fork, then the child runs the
// program cold (fonts not yet loaded) to its first paint and reports the
// time; its own peak memory comes from wait4.
void BM_OpenAndFirstPaintFreshProcess(benchmark::State& state) {
  const std::string file = Files().file();
  long peak = 0;
  for (auto _ : state) {
    int channel[2];
    if (pipe(channel) != 0) std::abort();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      driver::RunMain(VexlorMain, {file}, {[&](driver::Probe&) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (write(channel[1], &seconds, sizeof(seconds)) != sizeof(seconds)) _exit(1);
        _exit(0);
      }});
      _exit(1);
    }
    close(channel[1]);
    double seconds = 0;
    const bool got = read(channel[0], &seconds, sizeof(seconds)) == sizeof(seconds);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!got) {
      state.SkipWithError("the child did not paint");
      break;
    }
    peak = std::max(peak, usage.ru_maxrss);
    state.SetIterationTime(seconds);
  }
  state.counters["child_peak_rss_KiB"] = static_cast<double>(peak);
}
BENCHMARK(BM_OpenAndFirstPaintFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PageDown(benchmark::State& state) {
  const std::string file = Files().file();
  driver::RunMain(VexlorMain, {file}, {[&](driver::Probe&) {
    for (auto _ : state) {
      // The key as the client receives it; the view scrolls by a page and
      // the uncovered lines are painted before the call returns.
      WinSendMsg(shell.hwndClient, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_PAGEDOWN));
      if (viewState.topLine >= viewState.topLineMax) {
        state.PauseTiming();
        WinSendMsg(shell.hwndClient, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_HOME));
        state.ResumeTiming();
      }
    }
    state.counters["lines_per_page"] = static_cast<double>(viewState.areaHeight / viewState.lineHeight);
  }});
  ReportPeakMemory(state);
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
