// A Wayland compositor of the tests' own, in this process: the server side
// of a socket pair, served by a thread of its own, offering wl_compositor
// (surfaces that keep what each commit made current) and wl_shm.  The
// client end is an ordinary connection for the code under test.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct wl_display;
struct wl_event_loop;

namespace mock {

// What a surface showed after one commit.
struct Commit {
  int bufferWidth = 0;  // 0: no buffer
  int bufferHeight = 0;
  int scale = 1;
};

class Compositor {
 public:
  Compositor();
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // The client's connection; null when it could not be made.
  wl_display* Client() const { return client_; }
  // Every commit of every surface so far, in order.
  std::vector<Commit> Commits() const;

  // For the protocol handlers.
  void Record(const Commit& commit);

 private:
  void Serve();

  wl_display* server_ = nullptr;
  wl_event_loop* loop_ = nullptr;
  wl_display* client_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Commit> commits_;
};

}  // namespace mock
