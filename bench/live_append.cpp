// The live view under a file that grows fast: the real binary on its own
// Xvfb shows a file that another thread appends 16 bytes to, in separate
// writes, at a steady rate (10,000 a second unless told otherwise) for a
// few seconds.  Two figures: the share of one core the program used while
// the file grew (its user and system time from /proc, over the wall time),
// in a round without the trace; and, in a round with its message trace,
// how many changes it took and how long after the last write it last took
// one (WM_FILECHANGED), after which its view and status line show the
// file's exact size.
//
//   bench_live_append VEXLOR_BINARY [appends a second (10000)] [seconds (5)]
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/xvfb_client.h"
#include "tests/fixtures/private_xvfb.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using namespace xvfb_client;

// The program's processor time so far, user and system, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {  // fields 14 and 15: utime, stime
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Appends 16 bytes `rate` times a second, each its own write, until `end`.
long Append(const std::string& path, int rate, Clock::time_point end) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return 0;
  const auto step = std::chrono::nanoseconds(1'000'000'000 / rate);
  long writes = 0;
  for (auto next = Clock::now(); next < end; next += step) {
    std::this_thread::sleep_until(next);
    if (::write(fd, "0123456789abcdef", 16) == 16) ++writes;
  }
  ::close(fd);
  return writes;
}

// Starts the program and waits for its window to show the dump, with its
// message trace written to `trace` unless that is empty (the shell execs
// the program, which keeps the shell's process and so its window's pid).
Launched Start(Display* dpy, const std::string& binary, const std::string& file, const std::string& trace) {
  if (trace.empty()) return Launch(dpy, {binary, file}, {}, 2);
  return Launch(dpy, {"sh", "-c", "exec \"$0\" \"$1\" 2>\"$2\"", binary, file, trace}, {"VEXLOR_TRACE=messages"}, 2);
}

// Lines of the trace that are the client taking a change of the file
// (the trace names the platform's own messages by number).
size_t ChangesTaken(const std::string& trace) {
  std::ifstream in(trace);
  size_t n = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(" WM_FILECHANGED ") != std::string::npos || line.find(" 0x0F80 ") != std::string::npos) ++n;
  return n;
}

struct Round {
  long writes = 0;
  double wall = 0;       // seconds the file grew
  double cpu = 0;        // the program's processor seconds meanwhile
  size_t taken = 0;      // changes taken meanwhile and after (traced rounds)
  double lastTaken = 0;  // seconds from the last write to the last change taken
};

// One round: the file back to 64 lines, the program started on it, the
// appends, then (traced) the trace looked at every millisecond until it has
// had nothing new for a second.
bool RunRound(Display* dpy, const std::string& binary, const std::string& file, const std::string& trace, int rate,
              int seconds, Round& round) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(16 * 64, 'a');
  const Launched launched = Start(dpy, binary, file, trace);
  const pid_t pid = launched.pid;
  if (launched.firstFrame < 0) {
    vexlor::testing::StopChild(pid);
    return false;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const size_t takenBefore = trace.empty() ? 0 : ChangesTaken(trace);
  const double cpuBefore = CpuSeconds(pid);
  const auto start = Clock::now();
  round.writes = Append(file, rate, start + std::chrono::seconds(seconds));
  const auto stopped = Clock::now();
  round.wall = std::chrono::duration<double>(stopped - start).count();
  round.cpu = CpuSeconds(pid) - cpuBefore;
  if (!trace.empty()) {
    size_t taken = ChangesTaken(trace);
    for (auto quietSince = Clock::now(); Since(quietSince) < 1.0;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const size_t now = ChangesTaken(trace);
      if (now == taken) continue;
      taken = now;
      round.lastTaken = std::chrono::duration<double>(Clock::now() - stopped).count();
      quietSince = Clock::now();
    }
    round.taken = taken - takenBefore;
  }
  vexlor::testing::StopChild(pid);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s VEXLOR_BINARY [appends a second] [seconds]\n", argv[0]);
    return 2;
  }
  const std::string binary = argv[1];
  const int rate = argc > 2 ? std::atoi(argv[2]) : 10000;
  const int seconds = argc > 3 ? std::atoi(argv[3]) : 5;
  vexlor::testing::PrivateXvfb xvfb;
  if (xvfb.name().empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  setenv("DISPLAY", xvfb.name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  vexlor::testing::ScratchDir dir("live-append");
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  const std::string file = (dir / "growing.bin").string();

  Display* dpy = XOpenDisplay(xvfb.name().c_str());
  if (!dpy) return 1;
  XSetErrorHandler(IgnoreErrors);
  Round quiet, traced;
  if (!RunRound(dpy, binary, file, "", rate, seconds, quiet) ||
      !RunRound(dpy, binary, file, (dir / "trace.txt").string(), rate, seconds, traced)) {
    std::fprintf(stderr, "the program showed no window\n");
    return 1;
  }
  XCloseDisplay(dpy);
  std::printf("%ld appends of 16 bytes in %.2f s (%.0f a second)\n", quiet.writes, quiet.wall,
              quiet.writes / quiet.wall);
  std::printf("program's processor time: %.3f s, %.1f %% of one core\n", quiet.cpu, 100.0 * quiet.cpu / quiet.wall);
  std::printf("with the trace: %zu changes taken (%.1f a second), the last %.0f ms after the last write\n",
              traced.taken, static_cast<double>(traced.taken) / traced.wall, 1000.0 * traced.lastTaken);
  return 0;
}
