// A watch on an open file.  Where the host tells of changes (inotify on the
// file itself, whatever its name is now), its descriptor becomes readable
// when the file is written, cut, rewritten, its attributes change (a
// deletion drops its link count), or it is moved, and is waited on beside
// the host's events.  A stream read through a spool (stream_spool.h) is
// watched through its stream instead: readable when the stream has sent
// more, and taking the changes moves that into the spool.  Where it cannot
// (inotify cannot be had: the user's instances or watches are all in use),
// or may not for changes made elsewhere (a network or FUSE file system),
// the watch is checked: its owner asks it on a timer, and it compares the
// file's size and change and modification times with those it saw last.
#pragma once

#include <memory>
#include <optional>

#include "platform/kernel/file_stamp.h"
#include "platform/kernel/host_fd.h"
#include "pm/types.h"

namespace vexlor::kernel {

class StreamSpool;
struct OpenFile;

class FileWatch {
 public:
  // Null when the handle names no open file.
  static std::unique_ptr<FileWatch> Start(HFILE file);

  // Readable while changes wait to be taken; -1 where the host tells of
  // none.
  int Descriptor() const { return fd_.get(); }
  // True when the file is to be checked on a timer.
  bool Checked() const { return checked_.has_value(); }
  // Takes what has arrived without waiting, and for a checked watch looks
  // at the file's size and times; true when the file changed.  The file's
  // read-ahead block is dropped then, so the next read sees the file as it
  // is now even where its size and times did not change.
  bool TakeChanges();

  // Tests of the timer stand for a host whose inotify cannot be had.
  static void RefuseNotificationsForTesting(bool refused);

 private:
  // The size, times and identity a checked watch saw last.
  struct Seen {
    FileStamp stamp;
    int64_t ctimeSec = 0;
    int64_t ctimeNsec = 0;
    bool operator==(const Seen&) const = default;
  };
  FileWatch(HostFd fd, HFILE file, std::optional<Seen> checked)
      : fd_(std::move(fd)), file_(file), checked_(checked) {}
  static std::optional<Seen> Look(int fd);
  static std::unique_ptr<FileWatch> StartOnStream(const StreamSpool& spool, HFILE file);
  bool TakeFromStream(OpenFile& open);
  bool TakeNotifications();

  HostFd fd_;
  HFILE file_;
  std::optional<Seen> checked_;
};

}  // namespace vexlor::kernel
