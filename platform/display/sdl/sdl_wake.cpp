#include "platform/display/sdl/sdl_wake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace display::sdl {

DescriptorWaker::DescriptorWaker(int fd, Uint32 eventType, PollCall poll)
    : fd_(fd), stop_(::eventfd(0, EFD_CLOEXEC)), poll_(poll) {
  if (eventType == 0 || stop_ < 0) return;
  eventType_ = eventType;
  try {
    thread_ = std::thread([this] { Watch(); });
  } catch (const std::system_error&) {
    eventType_ = 0;  // no thread to be had: no wake-ups, as without a descriptor
  }
}

DescriptorWaker::~DescriptorWaker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  armed_.notify_all();
  if (stop_ >= 0) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop_, &one, sizeof one);
  }
  if (thread_.joinable()) thread_.join();
  if (stop_ >= 0) ::close(stop_);
}

void DescriptorWaker::Taken() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    taken_ = true;
  }
  armed_.notify_all();
}

void DescriptorWaker::Rearm() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = false;
  }
  armed_.notify_all();
}

void DescriptorWaker::Watch() {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (poll_(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;  // a signal: wait again
      return;                        // nothing will wake us again
    }
    if (fds[1].revents != 0 || (fds[0].revents & POLLNVAL) != 0) return;
    if ((fds[0].revents & (POLLIN | POLLERR | POLLHUP)) == 0) continue;
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_) return;
    waiting_ = true;
    SDL_Event wake{};
    wake.type = eventType_;
    taken_ = false;
    SDL_PushEvent(&wake);
    // SDL's wait can miss an event pushed from another thread (it then
    // sleeps on the display's connection alone): a wake-up not taken
    // within a while is pushed again, and a second one taken does no harm.
    while (!armed_.wait_for(lock, kRepush, [this] { return taken_ || !waiting_ || stopping_; }))
      SDL_PushEvent(&wake);
    armed_.wait(lock, [this] { return !waiting_ || stopping_; });
    if (stopping_) return;
  }
}

}  // namespace display::sdl
