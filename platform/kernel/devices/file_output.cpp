#include "platform/kernel/devices/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/host_errors.h"
#include "platform/kernel/host_fd.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

class FileOutput : public OutputDevice {
 public:
  explicit FileOutput(HostFd fd) : fd_(std::move(fd)) {}

  USHORT Send(const BYTE* data, size_t count) override {
    size_t done = 0;
    while (done < count) {
      const ssize_t n = ::write(fd_.get(), data + done, count - done);
      if (n < 0 && errno == EINTR) continue;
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
  // O_NONBLOCK only for the open itself, so that a device that is not ready
  // fails at once instead of hanging; writes block as usual.
  HostFd fd(::open(hostPath.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    const int error = errno;
    return error == ENOENT ? MissingPathCode(hostPath) : HostErrorToCode(error, HostOp::kOpen);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return HostErrorToCode(errno, HostOp::kOpen);
  if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) return ERROR_ACCESS_DENIED;
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return HostErrorToCode(errno, HostOp::kOpen);
  }
  out = std::make_unique<FileOutput>(std::move(fd));
  return NO_ERROR;
}

}  // namespace vexlor::kernel
