// Test tool: asks an X11 client whether it is alive, as a desktop's window
// manager does (_NET_WM_PING), and waits for its answer on the root window.
//
//   x11_ping WINDOW TIMEOUT_MS    exit 0: answered in time; 1: no answer;
//                                 2: no display or bad arguments
#include <X11/Xlib.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int timeoutMs = std::atoi(argv[2]);
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  XSelectInput(display, root, SubstructureNotifyMask);

  constexpr long kStamp = 424242;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = kStamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);

  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent in;
      XNextEvent(display, &in);
      if (in.type == ClientMessage && in.xclient.message_type == protocols &&
          static_cast<Atom>(in.xclient.data.l[0]) == ping && in.xclient.data.l[1] == kStamp) {
        XCloseDisplay(display);
        return 0;
      }
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(display), &fds);
    timeval wait{0, 20000};
    select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait);
  }
  XCloseDisplay(display);
  return 1;
}
