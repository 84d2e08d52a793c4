// A watch on an open file (inotify on the file itself, whatever its name is
// now): its descriptor becomes readable when the file is written, cut,
// rewritten, its attributes change (a deletion drops its link count), or
// it is moved.  A stream read through a spool (stream_spool.h) is watched
// through its stream instead: readable when the stream has sent more, and
// taking the changes moves it into the spool.  Nothing is polled: the
// descriptor is waited on beside the host's events.
#pragma once

#include <memory>

#include "platform/kernel/host_fd.h"
#include "pm/types.h"

namespace vexlor::kernel {

class StreamSpool;

class FileWatch {
 public:
  // Null when the handle names no open file or the host watches nothing.
  static std::unique_ptr<FileWatch> Start(HFILE file);

  // Readable while changes wait to be taken.
  int Descriptor() const { return fd_.get(); }
  // Takes what has arrived without waiting; true when the file changed.
  // The file's read-ahead block is dropped then, so the next read sees the
  // file as it is now even where its size and times did not change.
  bool TakeChanges();

 private:
  FileWatch(HostFd fd, HFILE file) : fd_(std::move(fd)), file_(file) {}
  static std::unique_ptr<FileWatch> StartOnStream(const StreamSpool& spool, HFILE file);
  HostFd fd_;
  HFILE file_;
};

}  // namespace vexlor::kernel
