// The floor of the start-up benchmark: the least a program can do to show
// a window of a given size on an X server.  It connects, makes and maps one
// top-level window, and fills it with bands of three colours (so that the
// benchmark's observer, which waits for text on a background, sees a
// painted picture) as soon as the server says it can be seen; then it waits
// to be ended.
//
//   bench_bare_window WIDTH HEIGHT
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Bands as high as a line of text, in turn black, blue and the background.
void Fill(Display* dpy, Window w, GC gc, int width, int height) {
  constexpr unsigned long kColours[] = {0x000000, 0x0000A0, 0xFFFFFF};
  constexpr int kBand = 8;
  for (int y = 0, i = 0; y < height; y += kBand, ++i) {
    XSetForeground(dpy, gc, kColours[i % 3]);
    XFillRectangle(dpy, w, gc, 0, y, static_cast<unsigned>(width), kBand);
  }
  XFlush(dpy);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  if (width <= 0 || height <= 0) return 2;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return 1;
  const int screen = DefaultScreen(dpy);
  const Window w = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, 0, WhitePixel(dpy, screen));
  // The observer finds a program's window by the process that made it.
  const long pid = getpid();
  XChangeProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XStoreName(dpy, w, "bare window");
  XSelectInput(dpy, w, ExposureMask);
  XMapWindow(dpy, w);
  const GC gc = XCreateGC(dpy, w, 0, nullptr);
  for (;;) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == Expose && e.xexpose.count == 0) Fill(dpy, w, gc, width, height);
  }
}
