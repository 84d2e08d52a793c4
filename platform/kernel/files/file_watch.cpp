#include "platform/kernel/files/file_watch.h"

#include <sys/epoll.h>
#include <sys/inotify.h>

#include <string>

#include "platform/kernel/files/file_table.h"

namespace vexlor::kernel {

namespace {

constexpr uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;

}  // namespace

std::unique_ptr<FileWatch> FileWatch::Start(HFILE file) {
  const OpenFile* open = FindFile(file);
  if (open == nullptr || !open->fd.valid()) return nullptr;
  if (open->spool) return StartOnStream(*open->spool, file);
  HostFd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (!watch.valid()) return nullptr;
  // The descriptor's own link names the open file even after a rename or
  // a deletion, where its path may name another file or none.
  const std::string self = "/proc/self/fd/" + std::to_string(open->fd.get());
  if (::inotify_add_watch(watch.get(), self.c_str(), kChanges) < 0 &&
      ::inotify_add_watch(watch.get(), open->host.c_str(), kChanges) < 0)
    return nullptr;
  return std::unique_ptr<FileWatch>(new FileWatch(std::move(watch), file));
}

// Nobody else writes a spool: what changes it is the stream, waited on
// through an epoll descriptor that holds it until it ends.
std::unique_ptr<FileWatch> FileWatch::StartOnStream(const StreamSpool& spool, HFILE file) {
  HostFd watch(::epoll_create1(EPOLL_CLOEXEC));
  if (!watch.valid()) return nullptr;
  if (!spool.Ended()) {
    epoll_event event{};
    event.events = EPOLLIN;
    if (::epoll_ctl(watch.get(), EPOLL_CTL_ADD, spool.Source(), &event) != 0) return nullptr;
  }
  return std::unique_ptr<FileWatch>(new FileWatch(std::move(watch), file));
}

bool FileWatch::TakeChanges() {
  if (OpenFile* open = FindFile(file_); open != nullptr && open->spool) {
    if (!open->spool->Take(open->fd.get())) return false;
    if (open->spool->Ended()) ::epoll_ctl(fd_.get(), EPOLL_CTL_DEL, open->spool->Source(), nullptr);
    // The spool grew under this epoch's look at it: the next question
    // looks again.
    open->readAhead.Drop();
    open->statEpoch = 0;
    return true;
  }
  alignas(inotify_event) char buffer[4096];
  bool changed = false;
  for (;;) {
    const ssize_t got = ::read(fd_.get(), buffer, sizeof buffer);
    if (got <= 0) break;
    changed = true;
  }
  if (changed) {
    if (OpenFile* open = FindFile(file_)) open->readAhead.Drop();
  }
  return changed;
}

}  // namespace vexlor::kernel
