// Exec to the first painted frame of the real binary, as a user starts it
// on a desktop: its own Xvfb with a window manager (openbox) and a session
// bus (dbus-daemon), as every desktop session has; then the same without the
// session bus, as on a bare X server; always as an ordinary user (see
// UserForRounds).  Each round is a fresh process, timed from outside through
// the X server until its window shows text; the median of the rounds is the
// figure, for a small file and a 64 GiB one.
//
//   bench_xvfb_start VEXLOR_BINARY [BASELINE_BINARY] [rounds (21)]
//
// With a baseline the two binaries start in turn, round by round, and the
// median of their ratio (A/B, pair by pair) is printed beside the medians.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_files.h"
#include "bench/xvfb_client.h"
#include "tests/fixtures/private_xvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace xvfb_client;

// A child process ended with the object.
class Child {
 public:
  explicit Child(pid_t pid = 0) : pid_(pid) {}
  ~Child() { vexlor::testing::StopChild(pid_); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_;
};

bool WindowManagerRuns(Display* dpy) {
  const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long items = 0, after;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type, &format,
                                        &items, &after, &data) == Success &&
                     items == 1;
  if (data) XFree(data);
  return found;
}

// A desktop's programs run as its user, not as root, and some libraries
// treat root apart (libX11 keeps no compose cache for it).  Run as root,
// the bench starts the rounds and their session bus as the user nobody
// (setpriv), with a home of their own in the bench's folder.
struct RoundUser {
  std::vector<std::string> prefix;  // put before each command
  std::vector<std::string> env;     // its HOME
};

RoundUser UserForRounds(const fs::path& dir, const std::vector<fs::path>& files) {
  if (geteuid() != 0 || !vexlor::testing::OnPath("setpriv")) return {};
  constexpr uid_t kNobody = 65534;
  const fs::path home = dir / "home";
  fs::create_directories(home);
  for (const fs::path& owned : {home, dir / "config"})
    if (chown(owned.c_str(), kNobody, kNobody) != 0) return {};
  for (const fs::path& file : files) fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
  const std::string id = std::to_string(kNobody);
  return {{"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"}, {"HOME=" + home.string()}};
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A session bus of its own (dbus-daemon --session): its process, and its
// address in `address` ("" when it did not start).
pid_t StartSessionBus(const RoundUser& user, std::string& address) {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<std::string> args =
        Joined(user.prefix, {"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(fds[1])});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') address.push_back(c);
  close(fds[0]);
  return pid;
}

// Seconds from exec to the first painted frame of each binary, the
// binaries started in turn (A B A B ...) so that a change in the machine's
// load falls on both alike; a round whose window never painted counts as -1.
std::vector<std::vector<double>> FirstFrames(Display* dpy, const std::vector<std::string>& binaries,
                                             const fs::path& file, const RoundUser& user,
                                             const std::vector<std::string>& env, int rounds) {
  std::vector<std::vector<double>> times(binaries.size());
  for (int r = 0; r < rounds; ++r) {
    for (size_t b = 0; b < binaries.size(); ++b) {
      Launched l = Launch(dpy, Joined(user.prefix, {binaries[b], file.string()}), Joined(env, user.env), 3);
      times[b].push_back(l.firstFrame);
      vexlor::testing::StopChild(l.pid);
    }
  }
  return times;
}

void Report(const char* what, const char* fileName, const std::vector<std::vector<double>>& times) {
  std::printf("  %-24s %-7s", what, fileName);
  for (const std::vector<double>& run : times) {
    std::vector<double> painted;
    for (double t : run)
      if (t >= 0) painted.push_back(t);
    std::sort(painted.begin(), painted.end());
    if (painted.size() < run.size()) {
      std::printf("  %zu of %zu rounds never painted", run.size() - painted.size(), run.size());
      continue;
    }
    std::printf("  median %5.1f ms (%5.1f-%5.1f)", bench_files::Median(painted) * 1000, painted.front() * 1000,
                painted.back() * 1000);
  }
  if (times.size() == 2) {
    std::vector<double> ratios;
    for (size_t r = 0; r < times[0].size(); ++r)
      if (times[0][r] > 0 && times[1][r] > 0) ratios.push_back(times[0][r] / times[1][r]);
    std::printf("  A/B %.2f", bench_files::Median(ratios));
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s VEXLOR_BINARY [BASELINE_BINARY] [rounds]\n", argv[0]);
    return 2;
  }
  for (const char* tool : {"Xvfb", "openbox", "dbus-daemon"}) {
    if (!vexlor::testing::OnPath(tool)) {
      std::printf("%s missing: skipped\n", tool);
      return 0;
    }
  }
  std::vector<std::string> binaries = {fs::absolute(argv[1]).string()};
  if (argc > 2 && std::strlen(argv[2]) > 0) binaries.push_back(fs::absolute(argv[2]).string());
  unsetenv("DBUS_SESSION_BUS_ADDRESS");  // the rounds say which bus they have
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
  const fs::path dir = fs::temp_directory_path() / ("vexlor-start-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "config");
  const fs::path small = dir / "small.bin";
  bench_files::WriteRandomFile(small, 64 << 10);
  const fs::path large = dir / "sparse64g.bin";
  close(open(large.c_str(), O_CREAT | O_WRONLY, 0600));
  fs::resize_file(large, uint64_t{64} << 30);

  vexlor::testing::PrivateXvfb xvfb;
  if (xvfb.name().empty()) return 1;
  Display* dpy = XOpenDisplay(xvfb.name().c_str());
  if (!dpy) return 1;
  XSetErrorHandler(IgnoreErrors);
  const std::string display = "DISPLAY=" + xvfb.name();
  Child wm(Spawn({"openbox"}, {display}));
  for (int i = 0; i < 200 && !WindowManagerRuns(dpy); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  if (!WindowManagerRuns(dpy)) {
    std::printf("openbox did not start\n");
    return 1;
  }
  const RoundUser user = UserForRounds(dir, {small, large});
  std::string address;
  Child bus(StartSessionBus(user, address));
  if (address.empty()) {
    std::printf("no session bus could be started\n");
    return 1;
  }
  const std::string config = "XDG_CONFIG_HOME=" + (dir / "config").string();
  const std::vector<std::string> desktop = {display, config, "DBUS_SESSION_BUS_ADDRESS=" + address};
  // Without a session bus libdbus looks for one on its own (dbus-launch
  // --autolaunch); a bare X server has none to find.
  const std::vector<std::string> bare = {display, config};

  // One round unmeasured: the page cache and the font cache warm.
  FirstFrames(dpy, binaries, small, user, desktop, 1);
  std::printf("vexlor exec to first painted frame, Xvfb 1024x768 with openbox%s\n",
              binaries.size() == 2 ? " (A, then the baseline B)" : "");
  if (!user.prefix.empty()) {
    std::printf("  (run as root: the rounds and their bus run as the user nobody, with a home of their own)\n");
  } else if (geteuid() == 0) {
    std::printf("  (as root, which libX11 gives no compose cache: a desktop user's start is faster)\n");
  }
  for (const auto& [what, env] : {std::pair{"desktop (session bus)", desktop}, std::pair{"bare X (no bus)", bare}}) {
    Report(what, "64 KiB", FirstFrames(dpy, binaries, small, user, env, rounds));
    Report(what, "64 GiB", FirstFrames(dpy, binaries, large, user, env, rounds));
  }
  XCloseDisplay(dpy);
  fs::remove_all(dir);
  return 0;
}
