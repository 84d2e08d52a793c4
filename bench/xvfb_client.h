// What the benchmarks that run the real binary on their own X server share:
// starting a program, finding its window (by _NET_WM_PID) and telling when
// that window first shows a painted picture.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace xvfb_client {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Starts a program with these extra environment entries, its input and
// output on /dev/null.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The process that made a window (its _NET_WM_PID), or 0.
inline pid_t PidOf(Display* dpy, Window w) {
  const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long items = 0, after;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
          Success &&
      data != nullptr && items == 1)
    pid = static_cast<pid_t>(*reinterpret_cast<long*>(data));
  if (data) XFree(data);
  return pid;
}

inline bool Viewable(Display* dpy, Window w, long& area) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return false;
  area = static_cast<long>(a.width) * a.height;
  return true;
}

// The top-level windows made since the last call (CreateNotify on the root
// window, which the constructor asks for): a program's windows are found
// without walking the whole tree, which would keep the X server busy while
// the program is being timed.
class NewWindows {
 public:
  explicit NewWindows(Display* dpy) : dpy_(dpy) {
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    Take();
  }
  std::vector<Window> Take() {
    std::vector<Window> made;
    XSync(dpy_, False);
    while (XPending(dpy_) > 0) {
      XEvent e;
      XNextEvent(dpy_, &e);
      if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(dpy_))
        made.push_back(e.xcreatewindow.window);
    }
    return made;
  }

 private:
  Display* dpy_;
};

struct Picture {
  uint64_t hash = 0;
  size_t colours = 0;  // counted up to 64
  bool ok = false;
};

// The colours and a hash of rows [top, top + rows) of a window, all of it
// when rows is 0.
inline Picture Grab(Display* dpy, Window w, int top = 0, int rows = 0) {
  Picture p;
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.width <= 0) return p;
  if (rows == 0) top = 0, rows = a.height;
  rows = std::min(rows, a.height - top);
  if (top < 0 || rows <= 0) return p;
  XImage* image = XGetImage(dpy, w, 0, top, a.width, rows, AllPlanes, ZPixmap);
  if (!image) return p;
  // Read straight from a 32-bit image (XGetPixel for each pixel would make
  // every look take milliseconds); a run of one colour is counted once.
  const bool direct = image->bits_per_pixel == 32;
  std::set<unsigned long> colours;
  uint64_t h = 1469598103934665603ull;
  unsigned long last = ~0ul;
  for (int y = 0; y < rows; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
    for (int x = 0; x < a.width; ++x) {
      const unsigned long px = direct ? (row[x] & 0xFFFFFFu) : XGetPixel(image, x, y);
      h = (h ^ px) * 1099511628211ull;
      if (px != last && colours.size() < 64) colours.insert(px);
      last = px;
    }
  }
  XDestroyImage(image);
  p.hash = h;
  p.colours = colours.size();
  p.ok = true;
  return p;
}

// A band of rows across the middle of a window: where a full window of
// text has text, and small enough to look at every millisecond without
// keeping the X server from the program being watched.
inline Picture GrabMiddle(Display* dpy, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.height <= 0) return {};
  constexpr int kBand = 32;
  return Grab(dpy, w, std::max(0, a.height / 2 - kBand / 2), kBand);
}

inline int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct Launched {
  pid_t pid = 0;
  Window window = 0;
  double firstFrame = -1;  // seconds from exec to a painted window
};

// Starts the program and waits (up to 20 s) for its largest viewable
// window to show a painted picture: at least `minColours` colours (text on
// a background) across its middle.
inline Launched Launch(Display* dpy, const std::vector<std::string>& args, const std::vector<std::string>& env,
                       size_t minColours) {
  Launched l;
  NewWindows made(dpy);
  std::vector<Window> candidates;
  const auto start = Clock::now();
  l.pid = Spawn(args, env);
  while (Since(start) < 20) {
    for (Window w : made.Take()) candidates.push_back(w);
    long best = 0;
    for (Window w : candidates) {
      long area = 0;
      if (Viewable(dpy, w, area) && area > best && PidOf(dpy, w) == l.pid) best = area, l.window = w;
    }
    if (l.window) {
      const Picture p = GrabMiddle(dpy, l.window);
      if (p.ok && p.colours >= minColours) {
        l.firstFrame = Since(start);
        return l;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return l;
}

}  // namespace xvfb_client
