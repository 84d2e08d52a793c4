// A Wayland compositor of the tests' own, in this process: the server side
// of a socket pair, served by a thread of its own, offering wl_compositor
// (surfaces that keep what each commit made current), wl_shm and, when
// asked, xdg_activation_v1 (tokens given at once, activations recorded) and
// wp_viewporter with wp_fractional_scale_manager_v1 (the viewport's
// destination current with the surface's commit; a preferred scale sent
// when the test says).
// The client end is an ordinary connection for the code under test.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct wl_display;
struct wl_event_loop;
struct wl_resource;

namespace mock {

// What a surface showed after one commit.
struct Commit {
  int bufferWidth = 0;  // 0: no buffer
  int bufferHeight = 0;
  int scale = 1;
  int viewportWidth = -1;  // the viewport's destination; -1: none
  int viewportHeight = -1;
};

// An activation asked for: with which token, of which surface, and the
// surface the token was asked for by (the ids of the client's objects; 0:
// none).
struct Activation {
  std::string token;
  uint32_t target = 0;
  uint32_t requester = 0;
};

class Compositor {
 public:
  explicit Compositor(bool offerActivation = false, bool offerFractionalScales = false);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // The client's connection; null when it could not be made.
  wl_display* Client() const { return client_; }
  // Every commit of every surface so far, in order.
  std::vector<Commit> Commits() const;
  std::vector<Activation> Activations() const;
  // Sends every fractional-scale object the preferred scale `per120`
  // (numerator over 120), from the compositor's thread; returns once sent.
  void PreferScale(uint32_t per120);

  // For the protocol handlers.
  void Record(const Commit& commit);
  void Record(const Activation& activation);
  // A new token, remembering the surface it was asked for by.
  std::string IssueToken(uint32_t requester);
  std::vector<wl_resource*> fractionalScales;  // the compositor thread's own

 private:
  void Serve();

  wl_display* server_ = nullptr;
  wl_event_loop* loop_ = nullptr;
  wl_display* client_ = nullptr;
  std::atomic<bool> stop_{false};
  std::atomic<uint32_t> preferScale_{0};  // to send; 0: none
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Commit> commits_;
  std::vector<Activation> activations_;
  std::vector<uint32_t> tokenRequesters_;  // token "N" was asked for by the Nth
};

}  // namespace mock
