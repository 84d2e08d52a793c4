// Wakes SDL's event wait when a host descriptor becomes readable: a thread
// of its own sleeps in poll() on the descriptor and pushes one SDL user
// event when it is readable, then sleeps until the event has been taken
// and the descriptor read (Rearm), so a descriptor left readable never
// spins; a wake-up SDL has not handed over within 100 ms is pushed again.
// Nothing runs while the descriptor stays quiet.  A poll() that fails for
// any reason but a signal ends the thread: no more wake-ups, as where no
// thread can be had.
#pragma once

#include <SDL2/SDL.h>
#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace display::sdl {

class DescriptorWaker {
 public:
  using PollCall = int (*)(pollfd* fds, nfds_t count, int timeoutMs);
  // How long a wake-up waits to be taken before it is pushed again.
  static constexpr std::chrono::milliseconds kRepush{100};

  // Watches fd, which must stay open while the waker lives, and pushes SDL
  // events of eventType, registered once by the owner (SDL has a few
  // thousand to give out, for the life of the process).  Without an event
  // type (0) or an eventfd it wakes nothing.  `poll` is ::poll but in tests.
  DescriptorWaker(int fd, Uint32 eventType, PollCall poll = ::poll);
  ~DescriptorWaker();
  DescriptorWaker(const DescriptorWaker&) = delete;
  DescriptorWaker& operator=(const DescriptorWaker&) = delete;

  // True for the SDL event the thread pushes.
  bool IsWake(const SDL_Event& event) const { return eventType_ != 0 && event.type == eventType_; }
  // The wake-up came out of SDL's queue: it is not pushed again.
  void Taken();
  // The wake-up was taken: after the descriptor has been read, the thread
  // may wait on it again.
  void Rearm();

 private:
  void Watch();

  int fd_;
  int stop_;  // an eventfd that ends the thread's poll
  Uint32 eventType_ = 0;
  PollCall poll_;
  std::mutex mutex_;
  std::condition_variable armed_;
  bool waiting_ = false;  // a wake-up is out, the descriptor not yet read
  bool taken_ = false;    // the wake-up out came out of SDL's queue
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace display::sdl
