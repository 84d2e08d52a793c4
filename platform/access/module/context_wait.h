// GLib's default main context, run from the program's one thread: its
// descriptors and its next timeout are gathered in one epoll descriptor,
// which the window system waits on beside the host's events.  When that
// descriptor is readable the context dispatches what is ready and the
// descriptors are gathered again.
#pragma once

#include <glib.h>

#include <vector>

namespace a11y {

class ContextWait {
 public:
  ContextWait();
  ~ContextWait();
  ContextWait(const ContextWait&) = delete;
  ContextWait& operator=(const ContextWait&) = delete;

  // Readable while the context has something to dispatch; -1 when the
  // descriptor could not be made.
  int Descriptor() const { return epoll_; }
  // Dispatches what is ready (a bounded number of rounds), then gathers
  // the context's descriptors and timeout again.
  void Run();

 private:
  // Prepares the context and asks for its descriptors: the timeout until
  // it wants to dispatch (0: at once, -1: only when a descriptor is ready).
  gint Query();
  void Gather();
  bool CheckAndDispatch();

  GMainContext* context_;
  int epoll_ = -1;
  int timer_ = -1;  // a timerfd set to the context's next timeout
  std::vector<GPollFD> fds_;
  std::vector<int> registered_;  // descriptors in the epoll set
  gint priority_ = 0;
  bool gathered_ = false;
};

}  // namespace a11y
