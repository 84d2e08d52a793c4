// Test tool: drops a file on an X11 window as a file manager does, through
// the XDND protocol (version 5): enter with text/uri-list, a position at
// the window's middle, the drop, the file's URI when the target asks for
// the selection, and the target's answer that it took the drop.
//
//   x11_drop WINDOW PATH TIMEOUT_MS    exit 0: the drop was taken; 1: it
//                                      was refused or not answered in
//                                      time; 2: no display or bad arguments
//   x11_drop --list WINDOW TEXT TIMEOUT_MS
//                                      the same with TEXT as the whole
//                                      text/uri-list, byte for byte (the
//                                      odd lists any X client can send)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <ctime>

namespace {

struct Atoms {
  Atom aware, enter, position, status, drop, finished, selection, uriList, actionCopy;
};

Atoms InternAtoms(Display* d) {
  auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
  return {atom("XdndAware"), atom("XdndEnter"),     atom("XdndPosition"), atom("XdndStatus"), atom("XdndDrop"),
          atom("XdndFinished"), atom("XdndSelection"), atom("text/uri-list"), atom("XdndActionCopy")};
}

void Send(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = target;
  e.xclient.message_type = type;
  e.xclient.format = 32;
  e.xclient.data.l[0] = l0;
  e.xclient.data.l[1] = l1;
  e.xclient.data.l[2] = l2;
  e.xclient.data.l[3] = l3;
  e.xclient.data.l[4] = l4;
  XSendEvent(d, target, False, NoEventMask, &e);
  XFlush(d);
}

// "file://" and the path, bytes outside the unreserved set %-escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "\r\n";
}

// Gives the URI list to the target that asks for the selection.
void AnswerSelectionRequest(Display* d, const XSelectionRequestEvent& request, const Atoms& a,
                            const std::string& uris) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  reply.xselection.property = None;
  if (request.target == a.uriList) {
    const Atom property = request.property != None ? request.property : request.target;
    XChangeProperty(d, request.requestor, property, a.uriList, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(uris.data()), static_cast<int>(uris.size()));
    reply.xselection.property = property;
  }
  XSendEvent(d, request.requestor, False, NoEventMask, &reply);
  XFlush(d);
}

}  // namespace

int main(int argc, char** argv) {
  const bool asList = argc == 5 && std::string(argv[1]) == "--list";
  if (argc != 4 && !asList) return 2;
  if (asList) ++argv;
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return 2;
  const Window target = std::strtoul(argv[1], nullptr, 0);
  const std::string uris = asList ? std::string(argv[2]) : FileUri(argv[2]);
  const int timeoutMs = std::atoi(argv[3]);
  const Atoms a = InternAtoms(d);

  const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, a.selection, source, CurrentTime);
  XWindowAttributes attrs{};
  XGetWindowAttributes(d, target, &attrs);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d, target, DefaultRootWindow(d), attrs.width / 2, attrs.height / 2, &x, &y, &child);

  Send(d, target, a.enter, static_cast<long>(source), 5L << 24, static_cast<long>(a.uriList), 0, 0);
  Send(d, target, a.position, static_cast<long>(source), 0, (static_cast<long>(x) << 16) | y, CurrentTime,
       static_cast<long>(a.actionCopy));

  bool dropped = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < until) {
    while (XPending(d) > 0) {
      XEvent in;
      XNextEvent(d, &in);
      if (in.type == SelectionRequest) AnswerSelectionRequest(d, in.xselectionrequest, a, uris);
      if (in.type != ClientMessage) continue;
      if (in.xclient.message_type == a.status && !dropped) {
        if ((in.xclient.data.l[1] & 1) == 0) return 1;  // refused
        Send(d, target, a.drop, static_cast<long>(source), 0, CurrentTime, 0, 0);
        dropped = true;
      } else if (in.xclient.message_type == a.finished) {
        return (in.xclient.data.l[1] & 1) != 0 ? 0 : 1;
      }
    }
    struct timespec pause {0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  return 1;
}
