#include "platform/access/module/context_wait.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>

namespace a11y {

namespace {

// Rounds of dispatching in one Run, so that a source that stays ready
// cannot keep the window system from its own messages.
constexpr int kRoundsPerRun = 8;

uint32_t EpollEvents(gushort events) {
  uint32_t out = 0;
  if (events & G_IO_IN) out |= EPOLLIN;
  if (events & G_IO_OUT) out |= EPOLLOUT;
  if (events & G_IO_PRI) out |= EPOLLPRI;
  return out;
}

void SetTimer(int timer, gint timeoutMs) {
  itimerspec spec{};
  if (timeoutMs == 0) {
    spec.it_value.tv_nsec = 1;  // at once
  } else if (timeoutMs > 0) {
    spec.it_value.tv_sec = timeoutMs / 1000;
    spec.it_value.tv_nsec = static_cast<long>(timeoutMs % 1000) * 1000000L;
  }
  timerfd_settime(timer, 0, &spec, nullptr);
}

}  // namespace

ContextWait::ContextWait() : context_(g_main_context_default()) {
  g_main_context_acquire(context_);
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  timer_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  if (epoll_ < 0 || timer_ < 0) return;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = timer_;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, timer_, &event);
  Gather();
}

ContextWait::~ContextWait() {
  if (timer_ >= 0) close(timer_);
  if (epoll_ >= 0) close(epoll_);
  g_main_context_release(context_);
}

gint ContextWait::Query() {
  const bool ready = g_main_context_prepare(context_, &priority_);
  gint timeout = -1;
  fds_.resize(8);
  gint n;
  while ((n = g_main_context_query(context_, priority_, &timeout, fds_.data(), static_cast<gint>(fds_.size()))) >
         static_cast<gint>(fds_.size()))
    fds_.resize(static_cast<size_t>(n));
  fds_.resize(static_cast<size_t>(n));
  gathered_ = true;
  return ready ? 0 : timeout;
}

void ContextWait::Gather() {
  gint timeout = Query();
  // Ready at once (an idle source, a timeout due): dispatch now, a few
  // rounds, and leave the rest to the timer.
  for (int round = 0; round < kRoundsPerRun && timeout == 0; ++round) {
    CheckAndDispatch();
    timeout = Query();
  }
  if (epoll_ < 0) return;
  // The same descriptor may be asked for twice (reading and writing).
  std::map<int, uint32_t> wanted;
  for (const GPollFD& fd : fds_) wanted[fd.fd] |= EpollEvents(fd.events);
  for (int fd : registered_)
    if (!wanted.count(fd)) epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  std::vector<int> now;
  for (const auto& [fd, events] : wanted) {
    epoll_event event{};
    event.events = events;
    event.data.fd = fd;
    const bool known = std::find(registered_.begin(), registered_.end(), fd) != registered_.end();
    int done = epoll_ctl(epoll_, known ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event);
    // A descriptor closed since the last gathering left the set as it
    // closed; one opened since under its number is new to the set.
    if (done != 0 && known && errno == ENOENT) done = epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    if (done == 0) now.push_back(fd);
  }
  registered_ = std::move(now);
  SetTimer(timer_, timeout);
}

bool ContextWait::CheckAndDispatch() {
  if (!gathered_) return false;
  gathered_ = false;
  if (!fds_.empty()) poll(reinterpret_cast<pollfd*>(fds_.data()), fds_.size(), 0);
  if (!g_main_context_check(context_, priority_, fds_.data(), static_cast<gint>(fds_.size()))) return false;
  g_main_context_dispatch(context_);
  return true;
}

void ContextWait::Run() {
  uint64_t expirations;
  if (timer_ >= 0) [[maybe_unused]] const ssize_t got = read(timer_, &expirations, sizeof expirations);
  CheckAndDispatch();
  Gather();
}

}  // namespace a11y
