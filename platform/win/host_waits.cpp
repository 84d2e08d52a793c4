/*
 * Gathers several descriptors under one epoll descriptor, the single one the display watches, and
 * runs the taker of each that turns readable. WaitOn fills or clears a slot, creating the epoll
 * descriptor with the first wait and closing it with the last; HoldWait mutes a slot, and
 * TakeWakes follows a wake. The slots live in the window system's state.
 */
#include "platform/win/host_waits.h"

#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include "platform/display/display.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

constexpr int kWaits = kHostWaits;

HostWaits& Waits() { return System().waits; }

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  // The zero timeout keeps this from blocking; an error or hang-up counts as readable too, so the
  // taker gets its turn.
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLERR | POLLHUP)) != 0;
}

void Watch(int fd) {
  if (display::Display* d = display::CurrentDisplay()) d->WatchDescriptor(fd);
}

}  // namespace

void WaitOn(Waited which, int fd, WakeTaker take) {
  HostWaits& waits = Waits();
  HostWaits::Wait& wait = waits.waits[static_cast<int>(which)];
  // The old descriptor must leave the epoll set before the slot forgets its number.
  if (wait.fd >= 0 && waits.epoll >= 0) epoll_ctl(waits.epoll, EPOLL_CTL_DEL, wait.fd, nullptr);
  wait = {fd, take};
  bool any = false;
  for (const HostWaits::Wait& w : waits.waits) any = any || w.fd >= 0;
  if (!any) {
    // The display lets go of the descriptor before it closes.
    Watch(-1);
    if (waits.epoll >= 0) close(waits.epoll);
    waits.epoll = -1;
    return;
  }
  if (waits.epoll < 0) {
    waits.epoll = epoll_create1(EPOLL_CLOEXEC);
    if (waits.epoll < 0) return;
    Watch(waits.epoll);
  }
  if (fd < 0) return;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = fd;
  epoll_ctl(waits.epoll, EPOLL_CTL_ADD, fd, &event);
}

void HoldWait(Waited which, bool held) {
  HostWaits& waits = Waits();
  const HostWaits::Wait& wait = waits.waits[static_cast<int>(which)];
  if (wait.fd < 0 || waits.epoll < 0) return;
  epoll_event event{};
  event.events = held ? 0u : static_cast<uint32_t>(EPOLLIN);
  event.data.fd = wait.fd;
  epoll_ctl(waits.epoll, EPOLL_CTL_MOD, wait.fd, &event);
}

void TakeWakes() {
  for (const HostWaits::Wait& wait : Waits().waits)
    if (wait.fd >= 0 && wait.take && Readable(wait.fd)) wait.take();
}

void EndWaits() {
  for (int which = 0; which < kWaits; ++which) WaitOn(static_cast<Waited>(which), -1, nullptr);
}

}  // namespace win
