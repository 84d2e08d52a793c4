// Exec to the first painted frame of the real binary, as a user starts it
// on a desktop: its own Xvfb with a window manager (openbox) and a session
// bus (dbus-daemon), as every desktop session has; then the same without the
// session bus, as on a bare X server; always as an ordinary user (see
// UserForRounds).  Each round is a fresh process, timed from outside through
// the X server until its window shows text; the median of the rounds is the
// figure, for a small file and a 64 GiB one.
//
// The floor beside it: bench_bare_window (built beside this benchmark), a
// bare Xlib program that maps a window of the program's size and fills it,
// started and timed the same way, round by round.
//
// Then the program on Wayland against X11, in turn on one Xvfb with openbox:
// on X11 there, and inside a weston nested in it (its X11 back end, as the
// end-to-end tests run it), both timed by one observer that looks at the
// whole screen until the dump's text (its red, the colour of non-printable
// bytes) shows; with a baseline, its two starts as well, in the same rounds.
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
#include "bench/screen_watch.h"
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

// One program to start in the rounds: its command line (before the file,
// when it is given one) and environment entries of its own.
struct Starter {
  std::vector<std::string> args;
  bool takesFile = true;
  std::vector<std::string> env;
};

using Observer = Launched (*)(Display*, ScreenWatch*, const std::vector<std::string>&, const std::vector<std::string>&);

// The program's own window, found by its process, with text across its middle.
Launched SeenInItsWindow(Display* dpy, ScreenWatch*, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
  return Launch(dpy, args, env, 3);
}

// The dump's red (non-printable bytes, the default colours) anywhere on the
// screen: a few lines of a random file show thousands of such pixels.
constexpr uint32_t kNonPrintableRed = 0xFF0000;
constexpr size_t kShownPixels = 200;

Launched SeenOnTheScreen(Display*, ScreenWatch* watch, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
  return LaunchSeenOnScreen(*watch, args, env, kNonPrintableRed, kShownPixels);
}

// Seconds from exec to the first painted frame of each starter, started in
// turn (A B A B ...) so that a change in the machine's load falls on all
// alike; a round whose window never painted counts as -1.
std::vector<std::vector<double>> FirstFrames(Display* dpy, const std::vector<Starter>& starters,
                                             const fs::path& file, const RoundUser& user,
                                             const std::vector<std::string>& env, int rounds,
                                             Observer seen = SeenInItsWindow, ScreenWatch* watch = nullptr) {
  std::vector<std::vector<double>> times(starters.size());
  for (int r = 0; r < rounds; ++r) {
    for (size_t b = 0; b < starters.size(); ++b) {
      std::vector<std::string> args = starters[b].args;
      if (starters[b].takesFile) args.push_back(file.string());
      Launched l = seen(dpy, watch, Joined(user.prefix, args), Joined(Joined(env, starters[b].env), user.env));
      times[b].push_back(l.firstFrame);
      vexlor::testing::StopChild(l.pid);
    }
  }
  return times;
}

// The median of the ratios of two runs, round by round.
double MedianRatio(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ratios;
  for (size_t r = 0; r < a.size() && r < b.size(); ++r)
    if (a[r] > 0 && b[r] > 0) ratios.push_back(a[r] / b[r]);
  return ratios.empty() ? -1 : bench_files::Median(ratios);
}

// The medians of each run, then the ratios named in `ratios` ("A/B" is run
// 0 against run 1, and so on).
void Report(const char* what, const char* fileName, const std::vector<std::vector<double>>& times,
            const std::vector<std::pair<std::string, std::pair<size_t, size_t>>>& ratios) {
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
  for (const auto& [name, pair] : ratios) std::printf("  %s %.2f", name.c_str(), MedianRatio(times[pair.first], times[pair.second]));
  std::printf("\n");
}

// The size of the program's main window, from one start.
std::pair<int, int> WindowSizeOf(Display* dpy, const Starter& program, const fs::path& file, const RoundUser& user,
                                 const std::vector<std::string>& env) {
  Launched l = Launch(dpy, Joined(user.prefix, Joined(program.args, {file.string()})), Joined(env, user.env), 3);
  XWindowAttributes a{};
  const bool known = l.window != 0 && XGetWindowAttributes(dpy, l.window, &a);
  vexlor::testing::StopChild(l.pid);
  return known ? std::pair{a.width, a.height} : std::pair{0, 0};
}

// The folder of this benchmark's own binary, where bench_bare_window is built.
fs::path OwnFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path();
}

// A weston of its own on an X server, through its X11 back end, serving
// `socket` in `runtime`: its process, ended with the object.
class NestedWeston {
 public:
  NestedWeston(const std::string& display, const fs::path& dir, const RoundUser& user) {
    if (!vexlor::testing::OnPath("weston")) return;
    runtime_ = dir / "runtime";
    fs::create_directories(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all);
    if (!user.prefix.empty() && chown(runtime_.c_str(), 65534, 65534) != 0) return;
    const fs::path ini = dir / "weston.ini";
    // No animations (a window shows at once) and no idle time.
    if (FILE* f = std::fopen(ini.c_str(), "w")) {
      std::fputs("[core]\nidle-time=0\n[shell]\nstartup-animation=none\nanimation=none\nclose-animation=none\n"
                 "focus-animation=none\nbackground-color=0xff306090\n",
                 f);
      std::fclose(f);
    }
    fs::permissions(ini, fs::perms::others_read, fs::perm_options::add);
    pid_ = Spawn(Joined(user.prefix, {"weston", "--backend=x11-backend.so", "--use-pixman", "--config=" + ini.string(),
                                      "--socket=" + kSocket, "--width=1024", "--height=768"}),
                 {display, "XDG_RUNTIME_DIR=" + runtime_.string()});
    for (int i = 0; i < 200 && !fs::exists(runtime_ / kSocket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ready_ = fs::exists(runtime_ / kSocket);
    // Its first output frame drawn before any round is timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ~NestedWeston() { vexlor::testing::StopChild(pid_); }
  NestedWeston(const NestedWeston&) = delete;
  NestedWeston& operator=(const NestedWeston&) = delete;
  bool ready() const { return ready_; }
  // What a Wayland client of it has in its environment.
  std::vector<std::string> ClientEnv() const {
    return {"WAYLAND_DISPLAY=" + kSocket, "XDG_RUNTIME_DIR=" + runtime_.string()};
  }

 private:
  inline static const std::string kSocket = "vexlor-start-bench";
  fs::path runtime_;
  pid_t pid_ = 0;
  bool ready_ = false;
};

// openbox on this X server, once it has taken over (its check window).
pid_t StartWindowManager(Display* dpy, const std::string& display) {
  const pid_t pid = Spawn({"openbox"}, {display});
  for (int i = 0; i < 200 && !WindowManagerRuns(dpy); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  return WindowManagerRuns(dpy) ? pid : -pid;
}

// The program on X11 and on Wayland in turn, on an Xvfb of its own with
// openbox and a weston nested in it; the same desktop environment (session
// bus, configuration) for both.  With a baseline, its two starts join the
// rounds: X11 and Wayland of A, then of B.
void WaylandAgainstX11(const std::vector<std::string>& binaries, const fs::path& file, const fs::path& dir,
                       const RoundUser& user, const std::vector<std::string>& desktop, int rounds) {
  // Room for weston's 1024 x 768 window and openbox's frame around it, and
  // no more: the observer copies the whole screen each millisecond.
  vexlor::testing::PrivateXvfb xvfb("1100x850x24");
  if (xvfb.name().empty()) return;
  Display* dpy = XOpenDisplay(xvfb.name().c_str());
  if (!dpy) return;
  XSetErrorHandler(IgnoreErrors);
  const std::string display = "DISPLAY=" + xvfb.name();
  {
    const pid_t wm = StartWindowManager(dpy, display);
    Child windowManager(wm > 0 ? wm : -wm);
    NestedWeston weston(display, dir, user);
    ScreenWatch watch(dpy);
    if (wm <= 0 || !weston.ready() || !watch.ok()) {
      std::printf("Wayland against X11: %s\n", wm <= 0          ? "openbox did not start"
                                                : !watch.ok()     ? "no MIT-SHM picture of the screen"
                                                                  : "weston did not start: skipped");
    } else {
      std::vector<Starter> starts;
      for (const std::string& binary : binaries) {
        starts.push_back({{binary}, true, {display}});
        starts.push_back({{binary}, true, weston.ClientEnv()});
      }
      std::vector<std::pair<std::string, std::pair<size_t, size_t>>> ratios = {{"Wayland/X11 of A", {1, 0}}};
      if (binaries.size() == 2) {
        ratios.push_back({"of B", {3, 2}});
        ratios.push_back({"A/B on Wayland", {1, 3}});
      }
      FirstFrames(dpy, starts, file, user, desktop, 1, SeenOnTheScreen, &watch);
      std::printf("the same on X11 and on Wayland (weston nested in the Xvfb), seen on the screen: A on X11, A on Wayland%s\n",
                  binaries.size() == 2 ? ", B on X11, B on Wayland" : "");
      Report("desktop (session bus)", "64 KiB", FirstFrames(dpy, starts, file, user, desktop, rounds, SeenOnTheScreen, &watch),
             ratios);
    }
  }
  XCloseDisplay(dpy);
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
  std::vector<Starter> starters = {{{fs::absolute(argv[1]).string()}, true, {}}};
  if (argc > 2 && std::strlen(argv[2]) > 0) starters.push_back({{fs::absolute(argv[2]).string()}, true, {}});
  const size_t floorRun = starters.size();
  const fs::path floor = OwnFolder() / "bench_bare_window";
  // The rounds say which bus and which desktop they have.
  for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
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
  const pid_t wm = StartWindowManager(dpy, display);
  Child windowManager(wm > 0 ? wm : -wm);
  if (wm <= 0) {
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
  const std::vector<std::string> session = {config, "DBUS_SESSION_BUS_ADDRESS=" + address};
  const std::vector<std::string> desktop = Joined({display}, session);
  // Without a session bus libdbus looks for one on its own (dbus-launch
  // --autolaunch); a bare X server has none to find.
  const std::vector<std::string> bare = {display, config};

  // One round unmeasured: the page cache and the font cache warm.  The
  // floor's window takes the size the program's took.
  FirstFrames(dpy, starters, small, user, desktop, 1);
  const auto [width, height] = WindowSizeOf(dpy, starters[0], small, user, desktop);
  const bool withFloor = fs::exists(floor) && width > 0;
  if (withFloor) starters.push_back({{floor.string(), std::to_string(width), std::to_string(height)}, false, {}});
  std::vector<std::pair<std::string, std::pair<size_t, size_t>>> ratios;
  if (floorRun == 2) ratios.push_back({"A/B", {0, 1}});
  if (withFloor) ratios.push_back({"A/floor", {0, floorRun}});
  std::printf("vexlor exec to first painted frame, Xvfb 1024x768 with openbox: %s%s\n",
              floorRun == 2 ? "A, the baseline B" : "A", withFloor ? ", the floor (a bare Xlib window of A's size)" : "");
  if (!withFloor) std::printf("  (no floor: %s)\n", width > 0 ? "bench_bare_window is not built beside this benchmark" : "the window's size is not known");
  if (!user.prefix.empty()) {
    std::printf("  (run as root: the rounds and their bus run as the user nobody, with a home of their own)\n");
  } else if (geteuid() == 0) {
    std::printf("  (as root, which libX11 gives no compose cache: a desktop user's start is faster)\n");
  }
  for (const auto& [what, env] : {std::pair{"desktop (session bus)", desktop}, std::pair{"bare X (no bus)", bare}}) {
    Report(what, "64 KiB", FirstFrames(dpy, starters, small, user, env, rounds), ratios);
    Report(what, "64 GiB", FirstFrames(dpy, starters, large, user, env, rounds), ratios);
  }
  XCloseDisplay(dpy);
  std::vector<std::string> programs;
  for (size_t b = 0; b < floorRun; ++b) programs.push_back(starters[b].args[0]);
  WaylandAgainstX11(programs, small, dir, user, session, rounds);
  fs::remove_all(dir);
  return 0;
}
