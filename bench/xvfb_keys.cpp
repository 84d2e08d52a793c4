// The real binary on its own Xvfb, timed from outside through the X server:
//  - exec to first painted frame, over several runs (median and worst);
//  - 500 Page Down keys sent at once (xdotool) until the picture stops
//    changing, timed from the first key and from the last key's delivery;
//  - the lag of a lone Page Down, from its delivery to the changed picture;
//  side by side with ghex on the same file when it is installed.
// The file is a 1 GiB file of random bytes unless one is given.  With a
// screen size the server's screen has that size and each window is made as
// large as the screen before the keys (paging at 3840x2160, say).
//
//   bench_xvfb_keys VEXLOR_BINARY [FILE] [runs (5)] [WIDTHxHEIGHT] [keys (500)]
//
// VEXLOR_BENCH_INSPECTOR=hidden runs the program with its value inspector
// hidden (the profile's choice), so a run beside the default one gives
// what the pane costs.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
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
using bench_files::Median;

struct Paging {
  double still = -1;      // seconds from the first key to the final picture
  double afterLast = -1;  // seconds from the last key's delivery to the final picture
};

// Sends `count` Page Down keys at once and times the picture until it
// stopped changing (still for a whole second).
Paging PageDownUntilStill(Display* dpy, const std::string& display, Window w, int count) {
  XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
  XSync(dpy, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Picture last = Grab(dpy, w);
  std::vector<std::string> args = {"xdotool", "key", "--delay", "0"};
  for (int i = 0; i < count; ++i) args.push_back("Next");
  const auto start = Clock::now();
  const pid_t sender = Spawn(args, {"DISPLAY=" + display});
  double lastChange = 0;
  double senderDone = -1;  // xdotool has ended once the server has every key
  while (Since(start) < 60) {
    if (senderDone < 0 && waitpid(sender, nullptr, WNOHANG) == sender) senderDone = Since(start);
    const Picture p = Grab(dpy, w);
    if (!p.ok) return {};
    if (p.hash != last.hash) {
      last = p;
      lastChange = Since(start);
    } else if (senderDone >= 0 && Since(start) - lastChange > 1.0) {
      return {lastChange, std::max(0.0, lastChange - senderDone)};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (senderDone < 0) vexlor::testing::StopChild(sender);
  return {};
}

// A strip across the window a third of the way down (dump lines in either
// program), hashed straight from the image's bytes: quick enough to poll
// every fraction of a millisecond.
uint64_t StripHash(Display* dpy, Window w, int width, int height) {
  XImage* image = XGetImage(dpy, w, 0, height / 3, static_cast<unsigned>(width), 24, AllPlanes, ZPixmap);
  if (!image) return 0;
  uint64_t h = 1469598103934665603ull;
  const size_t bytes = static_cast<size_t>(image->bytes_per_line) * image->height;
  for (size_t i = 0; i < bytes; ++i) h = (h ^ static_cast<unsigned char>(image->data[i])) * 1099511628211ull;
  XDestroyImage(image);
  return h;
}

// The lag of a lone key: one Page Down at a time, pressed and released
// through XTest and timed from the moment the server has taken both to the
// first change of the strip; the median over `rounds` keys, or -1.
double LoneKeyLag(Display* dpy, Window w, int rounds) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.width <= 0) return -1;
  const KeyCode next = XKeysymToKeycode(dpy, XK_Next);
  XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
  XSync(dpy, False);
  std::vector<double> lags;
  for (int r = 0; r < rounds; ++r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const uint64_t before = StripHash(dpy, w, a.width, a.height);
    XTestFakeKeyEvent(dpy, next, True, CurrentTime);
    XTestFakeKeyEvent(dpy, next, False, CurrentTime);
    XSync(dpy, False);
    const auto delivered = Clock::now();
    while (Since(delivered) < 2) {
      if (StripHash(dpy, w, a.width, a.height) != before) {
        lags.push_back(Since(delivered));
        break;
      }
    }
  }
  return Median(lags);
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
  if (const char* inspector = std::getenv("VEXLOR_BENCH_INSPECTOR"); inspector != nullptr && std::strcmp(inspector, "hidden") == 0) {
    fs::create_directories(dir / "config" / "vexlor");
    std::FILE* profile = std::fopen((dir / "config" / "vexlor" / "profile.ini").c_str(), "w");
    if (profile != nullptr) {
      std::fputs("[Vexlor]\nView = \"inspector=hidden order=little\"\n", profile);
      std::fclose(profile);
    }
  }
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

  // Medians over up to three launches: the 500 keys from the first key
  // and from the last key's delivery, then the lag of lone keys.
  struct KeyFigures {
    double still = -1;
    double afterLast = -1;
    double lone = -1;
  };
  auto keys = [&](const std::vector<std::string>& args, size_t minColours) {
    std::vector<double> still, afterLast, lone;
    for (int r = 0; r < std::min(runs, 3); ++r) {
      Launched l = Launch(dpy, args, env, minColours);
      if (l.window && screenWidth > 0) {
        // The window as large as the screen, painted, before the keys.
        XMoveResizeWindow(dpy, l.window, 0, 0, static_cast<unsigned>(screenWidth), static_cast<unsigned>(screenHeight));
        XSync(dpy, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      }
      if (l.window) {
        const Paging p = PageDownUntilStill(dpy, xvfb.name(), l.window, keyCount);
        still.push_back(p.still);
        afterLast.push_back(p.afterLast);
        lone.push_back(LoneKeyLag(dpy, l.window, 15));
      }
      vexlor::testing::StopChild(l.pid);
    }
    return KeyFigures{Median(still), Median(afterLast), Median(lone)};
  };
  const KeyFigures ours = keys({vexlor, file.string()}, 3);
  const std::string where = screen.empty() ? "" : ", windows " + screen;
  if (!vexlor::testing::OnPath("ghex")) {
    std::printf("  %d Page Down until still%s: %.3f s, %.1f ms after the last key   (ghex not installed: no peer)\n",
                keyCount, where.c_str(), ours.still, ours.afterLast * 1000);
    std::printf("  a lone Page Down: %.1f ms to the changed picture\n", ours.lone * 1000);
  } else {
    const KeyFigures peer = keys({"ghex", file.string()}, 3);
    std::printf("  %d Page Down until still%s: %.3f s   ghex %.3f s   %.2f x ghex's time\n", keyCount, where.c_str(),
                ours.still, peer.still, peer.still > 0 ? ours.still / peer.still : -1.0);
    std::printf("    after the last key's delivery: %.1f ms   ghex %.1f ms\n", ours.afterLast * 1000,
                peer.afterLast * 1000);
    std::printf("  a lone Page Down to the changed picture: %.1f ms   ghex %.1f ms\n", ours.lone * 1000,
                peer.lone * 1000);
  }
  XCloseDisplay(dpy);
  fs::remove_all(dir);
  return 0;
}
