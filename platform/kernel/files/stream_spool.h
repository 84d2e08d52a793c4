// A stream given as the file to show (a pipe, a FIFO, standard input) is
// read into a private spool as it arrives, so that it is read like a
// regular file by position: the spool is an unlinked temporary file (in
// $TMPDIR, /var/tmp or /tmp, so it holds as much as the disk does), or an
// anonymous memory file where none can be made, and the program's own
// memory stays flat however much arrives.  The open file's descriptor is
// the spool's; the stream is read without waiting whenever it has sent
// something (FileWatch waits on it), and what has arrived is the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/kernel/host_fd.h"

namespace vexlor::kernel {

class StreamSpool {
 public:
  // At most this much is taken from the stream at a time, so that a fast
  // writer leaves room for the window's messages between two takes.
  static constexpr size_t kTakeAtMost = 8u << 20;

  // The spool for `source` (made non-blocking here): `spool` gets the spool
  // file's descriptor, open for reading and writing.  Null, with the errno
  // in `error`, when no spool can be made.
  static std::unique_ptr<StreamSpool> Start(HostFd source, HostFd& spool, int& error);

  // Moves what the stream has sent meanwhile into the spool without
  // waiting; true when the spool grew or the stream ended.
  bool Take(int spoolFd);
  // The stream's descriptor, readable when it has sent something or has
  // ended.  It stays open after the end (another descriptor of the same
  // pipe, standard input's own, would keep an epoll set's entry for it
  // alive anyway): a waiter takes it out of its set when Ended().
  int Source() const { return source_.get(); }
  // Its writer closed it, a read failed or the spool could take no more.
  bool Ended() const { return ended_; }
  uint64_t Size() const { return size_; }
  // The stream's own file mode (a FIFO's, a socket's), for its attributes.
  unsigned Mode() const { return mode_; }

 private:
  StreamSpool(HostFd source, unsigned mode) : source_(std::move(source)), mode_(mode) {}
  // The writer has closed its end (a FIFO that never had one waits on).
  bool WriterGone() const;
  HostFd source_;
  bool ended_ = false;
  unsigned mode_;
  uint64_t size_ = 0;
};

// Whether a file of this mode is read through a spool: pipes, FIFOs and
// sockets.
bool IsSpooledStream(unsigned mode);

}  // namespace vexlor::kernel
