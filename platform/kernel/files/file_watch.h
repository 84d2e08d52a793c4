// A watch on an open file (inotify on the file itself, whatever its name is
// now): its descriptor becomes readable when the file is written, cut,
// rewritten, its attributes change (a deletion drops its link count), or
// it is moved.  Nothing is polled: the descriptor is waited on beside the
// host's events.
#pragma once

#include <memory>

#include "platform/kernel/host_fd.h"
#include "pm/types.h"

namespace vexlor::kernel {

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
  HostFd fd_;
  HFILE file_;
};

}  // namespace vexlor::kernel
