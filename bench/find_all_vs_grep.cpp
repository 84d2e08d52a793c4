// Find All over a 1 GiB cached file of random bytes, the whole program
// headless, from the Find dialog's Find All button to the search's end with
// every match listed, beside `LC_ALL=C grep -c -F` on the same file: a
// pattern planted 100,000 times (the list's whole capacity; grep counts the
// lines, each match on its own), and a pattern that is absent.  Prints each
// figure's median over the rounds and the ratios the goals are about:
// Find All's time over grep's with 100,000 matches (goal: at most 1.5),
// and grep's time over Find All's for the absent pattern (goal: at least 3).
//
//   bench_find_all_vs_grep [MiB (1024)] [rounds (5)]
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_files.h"
#include "bench/bench_process.h"
#include "platform/kernel/drives/drive_state.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "shell/edit_state.h"
#include "shell/find_all_window.h"
#include "shell/main_routine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench_files::Median;
using bench_files::TimeProcess;

constexpr char kPlanted[] = "Vexlor-many1";
constexpr char kAbsent[] = "Vexlor-12byt";
constexpr uint64_t kMatches = 100000;

HWND FindDialog(driver::Probe& p) {
  driver::WindowQuery q;
  q.text = "Find";
  q.parent = HWND_DESKTOP;
  q.visibleOnly = true;
  return p.FindWindow(q);
}

// The program on `file`: seconds from the Find All button to the search's
// end; negative when the count is not `count`.
double TimeFindAll(const fs::path& file, const std::string& pattern, uint64_t count, const fs::path& config) {
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  vexlor::kernel::ReinitialiseDriveState();
  Clock::time_point start{}, end{};
  bool right = false;
  std::vector<driver::Step> steps = {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [&](driver::Probe& p) {
        const HWND dlg = FindDialog(p);
        WinSendMsg(WinWindowFromID(dlg, ID_FIND_CASE), BM_SETCHECK, MPFROMSHORT(1), nullptr);
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), pattern.c_str());
        start = Clock::now();
        p.Char('a', KC_ALT);
      },
  };
  for (int i = 0; i < 1000000; ++i) {
    steps.push_back([&](driver::Probe& p) {
      if (end != Clock::time_point{}) return;
      if (findAll.frame != NULLHANDLE && !SearchRunning() && findAll.phase == FindAllPhase::kDone) {
        end = Clock::now();
        right = findAll.count == count;
        p.Key(VK_F3);
        return;
      }
      p.Wait(1);
    });
  }
  driver::RunMain(VexlorMain, {file.string()}, std::move(steps));
  if (end == Clock::time_point{} || !right) return -1;
  return std::chrono::duration<double>(end - start).count();
}

void Plant(const fs::path& file, uint64_t bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY);
  if (fd < 0) std::exit(1);
  const uint64_t spacing = bytes / kMatches;
  for (uint64_t i = 0; i < kMatches; ++i)
    if (::pwrite(fd, kPlanted, sizeof kPlanted - 1, static_cast<off_t>(i * spacing + spacing / 2)) !=
        static_cast<ssize_t>(sizeof kPlanted - 1))
      std::exit(1);
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1024;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  const fs::path dir = fs::temp_directory_path() / ("vexlor-bench-findall-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const uint64_t bytes = mib << 20;
  const fs::path file = dir / "random.bin";
  bench_files::WriteRandomFile(file, bytes);
  Plant(file, bytes);
  bench_files::WarmCache(file);
  const std::string counted = (dir / "grep.out").string();  // not /dev/null: grep would stop at the first match
  std::vector<double> many, manyGrep, absent, absentGrep;
  for (int r = 0; r < rounds; ++r) {
    manyGrep.push_back(TimeProcess({"grep", "-c", "-F", kPlanted, file.string()}, 0, counted.c_str()));
    many.push_back(TimeFindAll(file, kPlanted, kMatches, dir / "config"));
    absentGrep.push_back(TimeProcess({"grep", "-c", "-F", kAbsent, file.string()}, 1, counted.c_str()));
    absent.push_back(TimeFindAll(file, kAbsent, 0, dir / "config"));
  }
  const double gib = static_cast<double>(mib) / 1024;
  const double m = Median(many), mg = Median(manyGrep), a = Median(absent), ag = Median(absentGrep);
  std::printf("Find All, 100,000 matches: %7.3f s %6.2f GiB/s | grep -c -F %7.3f s | find all/grep %.2f (goal: at most 1.5)\n",
              m, gib / m, mg, m / mg);
  std::printf("Find All, absent pattern:  %7.3f s %6.2f GiB/s | grep -c -F %7.3f s | grep/find all %.2f (goal: at least 3)\n",
              a, gib / a, ag, ag / a);
  fs::remove_all(dir);
  return m > 0 && a > 0 ? 0 : 1;
}
