// The real binary on its own Xvfb, timed from outside through the X server:
//  - exec to first painted frame, over several runs (median and worst);
//  - 500 Page Down keys sent at once (xdotool) until the picture stops
//    changing, side by side with ghex on the same file when it is installed.
// The file is a 1 GiB file of random bytes unless one is given.  With a
// screen size the server's screen has that size and each window is made as
// large as the screen before the keys (paging at 3840x2160, say).
//
//   bench_xvfb_keys VEXLOR_BINARY [FILE] [runs (5)] [WIDTHxHEIGHT] [keys (500)]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_files.h"
#include "bench/xvfb_client.h"
#include "tests/fixtures/private_xvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace xvfb_client;

// Sends `count` Page Down keys at once and returns the seconds until the
// picture stopped changing (still for a whole second), or -1.
double PageDownUntilStill(Display* dpy, const std::string& display, Window w, int count) {
  XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
  XSync(dpy, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Picture last = Grab(dpy, w);
  std::vector<std::string> args = {"xdotool", "key", "--delay", "0"};
  for (int i = 0; i < count; ++i) args.push_back("Next");
  const auto start = Clock::now();
  const pid_t sender = Spawn(args, {"DISPLAY=" + display});
  double lastChange = 0;
  bool senderDone = false;
  while (Since(start) < 60) {
    if (!senderDone && waitpid(sender, nullptr, WNOHANG) == sender) senderDone = true;
    const Picture p = Grab(dpy, w);
    if (!p.ok) return -1;
    if (p.hash != last.hash) {
      last = p;
      lastChange = Since(start);
    } else if (senderDone && Since(start) - lastChange > 1.0) {
      return lastChange;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!senderDone) vexlor::testing::StopChild(sender);
  return -1;
}

fs::path RandomFile(const fs::path& dir) {
  const fs::path file = dir / "random.bin";
  std::mt19937_64 random(0x5eed);
  std::vector<uint64_t> block(1 << 17);
  const int fd = open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  for (int mib = 0; mib < 1024; ++mib) {
    for (uint64_t& v : block) v = random();
    if (write(fd, block.data(), block.size() * 8) < 0) std::exit(1);
  }
  close(fd);
  return file;
}

using bench_files::Median;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s VEXLOR_BINARY [FILE] [runs] [WIDTHxHEIGHT] [keys]\n", argv[0]);
    return 2;
  }
  if (!vexlor::testing::OnPath("Xvfb") || !vexlor::testing::OnPath("xdotool")) {
    std::printf("Xvfb or xdotool missing: skipped\n");
    return 0;
  }
  const std::string vexlor = fs::absolute(argv[1]).string();
  const fs::path dir = fs::temp_directory_path() / ("vexlor-xvfb-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "config");
  const fs::path file = argc > 2 && std::strlen(argv[2]) > 0 ? fs::path(argv[2]) : RandomFile(dir);
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const std::string screen = argc > 4 ? argv[4] : "";
  const int keyCount = argc > 5 ? std::max(1, std::atoi(argv[5])) : 500;
  int screenWidth = 0, screenHeight = 0;
  if (!screen.empty() && std::sscanf(screen.c_str(), "%dx%d", &screenWidth, &screenHeight) != 2) return 2;

  vexlor::testing::PrivateXvfb xvfb(screen.empty() ? "1024x768x24" : screen + "x24");
  if (xvfb.name().empty()) return 1;
  Display* dpy = nullptr;
  for (int i = 0; i < 100 && !dpy; ++i) {
    dpy = XOpenDisplay(xvfb.name().c_str());
    if (!dpy) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!dpy) return 1;
  XSetErrorHandler(IgnoreErrors);
  const std::vector<std::string> env = {"DISPLAY=" + xvfb.name(), "XDG_CONFIG_HOME=" + (dir / "config").string()};

  std::vector<double> firstFrames;
  for (int r = 0; r < runs; ++r) {
    Launched l = Launch(dpy, {vexlor, file.string()}, env, 3);
    if (l.firstFrame >= 0) firstFrames.push_back(l.firstFrame);
    vexlor::testing::StopChild(l.pid);
  }
  std::printf("vexlor on Xvfb, %s\n", file.c_str());
  std::sort(firstFrames.begin(), firstFrames.end());
  if (!firstFrames.empty())
    std::printf("  exec to first painted frame: median %.3f s, worst %.3f s (%zu runs)\n", Median(firstFrames),
                firstFrames.back(), firstFrames.size());

  auto keys = [&](const std::vector<std::string>& args, size_t minColours) {
    std::vector<double> times;
    for (int r = 0; r < std::min(runs, 3); ++r) {
      Launched l = Launch(dpy, args, env, minColours);
      if (l.window && screenWidth > 0) {
        // The window as large as the screen, painted, before the keys.
        XMoveResizeWindow(dpy, l.window, 0, 0, static_cast<unsigned>(screenWidth), static_cast<unsigned>(screenHeight));
        XSync(dpy, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      }
      if (l.window) times.push_back(PageDownUntilStill(dpy, xvfb.name(), l.window, keyCount));
      vexlor::testing::StopChild(l.pid);
    }
    return Median(times);
  };
  const double ours = keys({vexlor, file.string()}, 3);
  if (!vexlor::testing::OnPath("ghex")) {
    std::printf("  %d Page Down until still: %.3f s   (ghex not installed: no peer)\n", keyCount, ours);
  } else {
    const double peer = keys({"ghex", file.string()}, 3);
    std::printf("  %d Page Down until still%s%s: %.3f s   ghex %.3f s   %.2f x ghex's time\n", keyCount,
                screen.empty() ? "" : ", windows ", screen.c_str(), ours, peer,
                peer > 0 ? ours / peer : -1.0);
  }
  XCloseDisplay(dpy);
  fs::remove_all(dir);
  return 0;
}
