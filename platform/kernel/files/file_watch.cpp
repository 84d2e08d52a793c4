#include "platform/kernel/files/file_watch.h"

#include <linux/magic.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <string>

#include "platform/kernel/files/file_table.h"

namespace vexlor::kernel {

namespace {

constexpr uint32_t kChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;

bool notificationsRefused = false;

// File systems whose files may change with no event here: those another
// machine or a user-space server writes to.
bool ChangesMayComeUntold(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  constexpr unsigned long kUntold[] = {
      NFS_SUPER_MAGIC, SMB_SUPER_MAGIC, 0xFF534D42 /* CIFS */, 0xFE534D42 /* SMB2 */, 0x65735546 /* FUSE */,
      V9FS_MAGIC,      CODA_SUPER_MAGIC, AFS_SUPER_MAGIC, 0x00C36400 /* Ceph */, 0x013111A8 /* IBRIX */};
  const auto type = static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFul;
  return std::find(std::begin(kUntold), std::end(kUntold), type) != std::end(kUntold);
}

// An inotify descriptor watching the open file; invalid when none can be
// had.
HostFd Notifications(const OpenFile& open) {
  if (notificationsRefused) return HostFd();
  HostFd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (!watch.valid()) return watch;
  // The descriptor's own link names the open file even after a rename or
  // a deletion, where its path may name another file or none.
  const std::string self = "/proc/self/fd/" + std::to_string(open.fd.get());
  if (::inotify_add_watch(watch.get(), self.c_str(), kChanges) < 0 &&
      ::inotify_add_watch(watch.get(), open.host.c_str(), kChanges) < 0)
    return HostFd();
  return watch;
}

}  // namespace

void FileWatch::RefuseNotificationsForTesting(bool refused) { notificationsRefused = refused; }

std::optional<FileWatch::Seen> FileWatch::Look(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return Seen{FileStamp::Of(st), static_cast<int64_t>(st.st_ctim.tv_sec), static_cast<int64_t>(st.st_ctim.tv_nsec)};
}

std::unique_ptr<FileWatch> FileWatch::Start(HFILE file) {
  const OpenFile* open = FindFile(file);
  if (open == nullptr || !open->fd.valid()) return nullptr;
  if (open->spool) return StartOnStream(*open->spool, file);
  HostFd watch = Notifications(*open);
  std::optional<Seen> checked;
  if (!watch.valid() || ChangesMayComeUntold(open->fd.get())) checked = Look(open->fd.get()).value_or(Seen{});
  return std::unique_ptr<FileWatch>(new FileWatch(std::move(watch), file, checked));
}

bool FileWatch::TakeNotifications() {
  if (!fd_.valid()) return false;
  alignas(inotify_event) char buffer[4096];
  bool changed = false;
  while (::read(fd_.get(), buffer, sizeof buffer) > 0) changed = true;
  return changed;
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
  return std::unique_ptr<FileWatch>(new FileWatch(std::move(watch), file, std::nullopt));
}

bool FileWatch::TakeFromStream(OpenFile& open) {
  if (!open.spool->Take(open.fd.get())) return false;
  if (open.spool->Ended()) ::epoll_ctl(fd_.get(), EPOLL_CTL_DEL, open.spool->Source(), nullptr);
  // The spool grew under this epoch's look at it: the next question looks
  // again.
  open.readAhead.Drop();
  open.statEpoch = 0;
  return true;
}

bool FileWatch::TakeChanges() {
  if (OpenFile* open = FindFile(file_); open != nullptr && open->spool) return TakeFromStream(*open);
  bool changed = TakeNotifications();
  OpenFile* open = FindFile(file_);
  if (checked_ && open != nullptr) {
    const std::optional<Seen> now = Look(open->fd.get());
    if (now && *now != *checked_) {
      checked_ = now;
      changed = true;
    }
  }
  if (changed && open != nullptr) open->readAhead.Drop();
  return changed;
}

}  // namespace vexlor::kernel
