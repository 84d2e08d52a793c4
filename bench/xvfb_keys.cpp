// The real binary on its own Xvfb, timed from outside through the X server:
//  - exec to first painted frame, over several runs (median and worst);
//  - 500 Page Down keys until the picture stops changing, timed from the
//    first key and from the last key's delivery: queued at once (pressed
//    and released through XTest on the benchmark's own connection, all in
//    the server's hands within a few milliseconds), and sent by xdotool
//    (--delay 0, which delivers them at its own pace, about 0.4 ms a key);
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
  int pictures = -1;      // the changed pictures of a strip of dump lines on the way
};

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

// How the keys are sent.
enum class Sender { kQueued, kXdotool };

// Presses and releases `count` Page Down keys through XTest and waits
// until the server has taken them all.
void QueueKeys(Display* dpy, int count) {
  const KeyCode next = XKeysymToKeycode(dpy, XK_Next);
  for (int i = 0; i < count; ++i) {
    XTestFakeKeyEvent(dpy, next, True, CurrentTime);
    XTestFakeKeyEvent(dpy, next, False, CurrentTime);
  }
  XSync(dpy, False);
}

// Sends `count` Page Down keys and times the picture until it stopped
// changing (still for a whole second).  Between two looks at the whole
// window (at least 2 ms apart, more where a look takes long) a strip of
// dump lines is looked at as often as it can be (every fraction of a
// millisecond): every page changes it, so its changes count
// the pictures the program presented, and the last of them that a look at
// the whole window confirms dates the final picture to within that
// fraction of a millisecond (a look at the whole window takes a few).
Paging PageDownUntilStill(Display* dpy, const std::string& display, Window w, int count, Sender sender) {
  XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
  XSync(dpy, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto firstLook = Clock::now();
  Picture last = Grab(dpy, w);
  // The server serves nobody else while it hands over the whole window
  // (tens of milliseconds at 3840x2160): the strip alone is looked at for
  // four times as long as the last look took, so the looks at the whole
  // window take at most a fifth of its time.
  auto between = [](double look) { return std::chrono::duration<double>(std::max(0.002, 4 * look)); };
  auto stripFor = between(Since(firstLook));
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.width <= 0) return {};
  uint64_t strip = StripHash(dpy, w, a.width, a.height);
  std::vector<std::string> args = {"xdotool", "key", "--delay", "0"};
  for (int i = 0; i < count; ++i) args.push_back("Next");
  const auto start = Clock::now();
  pid_t xdotool = -1;
  double senderDone = -1;  // when the server had every key
  if (sender == Sender::kXdotool) {
    xdotool = Spawn(args, {"DISPLAY=" + display});
  } else {
    QueueKeys(dpy, count);
    senderDone = Since(start);
  }
  double lastChange = 0;
  double lastGrab = 0;         // the last look at the whole window
  double lastStripChange = 0;  // the last change of the strip seen
  int pictures = 0;
  // xdotool has ended once the server has every key.
  auto lookForTheEnd = [&] {
    if (senderDone < 0 && waitpid(xdotool, nullptr, WNOHANG) == xdotool) senderDone = Since(start);
  };
  while (Since(start) < 60) {
    for (const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(stripFor);
         Clock::now() < until;) {
      const uint64_t h = StripHash(dpy, w, a.width, a.height);
      if (h != strip) strip = h, ++pictures, lastStripChange = Since(start);
      lookForTheEnd();
    }
    const double looked = Since(start);
    const Picture p = Grab(dpy, w);
    if (!p.ok) return {};
    const double now = Since(start);
    stripFor = between(now - looked);
    if (p.hash != last.hash) {
      last = p;
      // The strip changed since the last look: the picture changed then.
      lastChange = lastStripChange > lastGrab ? lastStripChange : now;
    } else if (senderDone >= 0 && now - lastChange > 1.0) {
      return {lastChange, std::max(0.0, lastChange - senderDone), pictures};
    }
    lastGrab = now;
  }
  if (senderDone < 0) vexlor::testing::StopChild(xdotool);
  return {};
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

  // Medians over up to three launches of each program, the programs in
  // turn round by round: the keys queued at once, then the keys from
  // xdotool, each from the first key and from the last key's delivery,
  // then the lag of lone keys.
  struct Figures {
    std::vector<double> still, afterLast, pictures;
  };
  struct KeyFigures {
    Figures queued, xdotool;
    std::vector<double> lone;
  };
  auto record = [](Figures& f, const Paging& p) {
    f.still.push_back(p.still);
    f.afterLast.push_back(p.afterLast);
    if (p.pictures >= 0) f.pictures.push_back(p.pictures);
  };
  auto round = [&](const std::vector<std::string>& args, KeyFigures& figures) {
    Launched l = Launch(dpy, args, env, 3);
    if (l.window && screenWidth > 0) {
      // The window as large as the screen, painted, before the keys.
      XMoveResizeWindow(dpy, l.window, 0, 0, static_cast<unsigned>(screenWidth), static_cast<unsigned>(screenHeight));
      XSync(dpy, False);
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    if (l.window) {
      record(figures.queued, PageDownUntilStill(dpy, xvfb.name(), l.window, keyCount, Sender::kQueued));
      record(figures.xdotool, PageDownUntilStill(dpy, xvfb.name(), l.window, keyCount, Sender::kXdotool));
      figures.lone.push_back(LoneKeyLag(dpy, l.window, 15));
    }
    vexlor::testing::StopChild(l.pid);
  };
  const bool peer = vexlor::testing::OnPath("ghex");
  KeyFigures ours, theirs;
  for (int r = 0; r < std::min(runs, 3); ++r) {
    round({vexlor, file.string()}, ours);
    if (peer) round({"ghex", file.string()}, theirs);
  }
  const std::string where = screen.empty() ? "" : ", windows " + screen;
  if (!peer) std::printf("  (ghex not installed: no peer)\n");
  auto paging = [&](const char* how, Figures& a, Figures& b) {
    const double ourStill = Median(a.still), peerStill = Median(b.still);
    std::printf("  %d Page Down %s until still%s: %.3f s", keyCount, how, where.c_str(), ourStill);
    if (peer) std::printf("   ghex %.3f s   %.2f x ghex's time", peerStill, peerStill > 0 ? ourStill / peerStill : -1.0);
    std::printf("\n    after the last key's delivery: %.1f ms", Median(a.afterLast) * 1000);
    if (peer) std::printf("   ghex %.1f ms", Median(b.afterLast) * 1000);
    std::printf("\n    changed pictures seen on the way: %.0f", Median(a.pictures));
    if (peer) std::printf("   ghex %.0f", Median(b.pictures));
    std::printf("\n");
  };
  paging("queued at once", ours.queued, theirs.queued);
  paging("from xdotool", ours.xdotool, theirs.xdotool);
  std::printf("  a lone Page Down to the changed picture: %.1f ms", Median(ours.lone) * 1000);
  if (peer) std::printf("   ghex %.1f ms", Median(theirs.lone) * 1000);
  std::printf("\n");
  XCloseDisplay(dpy);
  fs::remove_all(dir);
  return 0;
}
