#include "platform/kernel/devices/file_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/host_errors.h"
#include "platform/kernel/host_fd.h"
#include "platform/kernel/devices/host_wait.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

// A device that takes no more output for now (out of paper, a pty nobody
// reads) is waited for in slices, so the desktop keeps hearing from the
// program and the user can stop the printout.
USHORT AwaitWritable(int fd) {
  for (;;) {
    pollfd ready{fd, POLLOUT, 0};
    const int n = ::poll(&ready, 1, kWaitSliceMs);
    if (n > 0) return NO_ERROR;  // writable, or an error the next write reports
    if (n < 0 && errno != EINTR) return HostErrorToCode(errno, HostOp::kWrite);
    if (WaitShouldStop()) return ERROR_INTERRUPT;
  }
}

class FileOutput : public OutputDevice {
 public:
  explicit FileOutput(HostFd fd) : fd_(std::move(fd)) {}

  USHORT Send(const BYTE* data, size_t count) override {
    size_t done = 0;
    while (done < count) {
      const ssize_t n = ::write(fd_.get(), data + done, count - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (const USHORT rc = AwaitWritable(fd_.get()); rc != NO_ERROR) return rc;
        continue;
      }
      if (n < 0) return HostErrorToCode(errno, HostOp::kWrite);
      if (n == 0) return ERROR_WRITE_FAULT;
      done += static_cast<size_t>(n);
    }
    return NO_ERROR;
  }

  USHORT Finish() override {
    // A file system may report a late write error only when the file is
    // closed.
    const int fd = fd_.Release();
    if (fd < 0) return NO_ERROR;
    if (::close(fd) != 0 && errno != EINTR) return HostErrorToCode(errno, HostOp::kWrite);
    return NO_ERROR;
  }

 private:
  HostFd fd_;
};

}  // namespace

USHORT OpenFileOutput(const std::string& hostPath, std::unique_ptr<OutputDevice>& out) {
  // O_NONBLOCK: a device that is not ready fails the open at once instead
  // of hanging, and a device that stops taking output is waited for in
  // slices (AwaitWritable) instead of blocking the program.
  HostFd fd(::open(hostPath.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    const int error = errno;
    return error == ENOENT ? MissingPathCode(hostPath) : HostErrorToCode(error, HostOp::kOpen);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return HostErrorToCode(errno, HostOp::kOpen);
  if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) return ERROR_ACCESS_DENIED;
  out = std::make_unique<FileOutput>(std::move(fd));
  return NO_ERROR;
}

}  // namespace vexlor::kernel
