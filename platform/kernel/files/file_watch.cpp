#include "platform/kernel/files/file_watch.h"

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

bool FileWatch::TakeChanges() {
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
