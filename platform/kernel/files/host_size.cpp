#include "platform/kernel/files/host_size.h"

#include <linux/fs.h>
#include <stddef.h>  // BLKGETSIZE64 names size_t unqualified
#include <sys/ioctl.h>

#include <cerrno>

namespace vexlor::kernel {

int SizeOfOpenFile(int fd, const struct stat& st, uint64_t& size) {
  size = 0;
  if (S_ISREG(st.st_mode)) {
    size = static_cast<uint64_t>(st.st_size);
    return 0;
  }
  if (S_ISBLK(st.st_mode)) {
    // st_size of a device node is 0; the device itself knows its capacity.
    uint64_t bytes = 0;
    if (::ioctl(fd, BLKGETSIZE64, &bytes) != 0) return errno;
    size = bytes;
  }
  return 0;
}

int QueryOpenFileSize(int fd, uint64_t& size) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    size = 0;
    return errno;
  }
  return SizeOfOpenFile(fd, st, size);
}

}  // namespace vexlor::kernel
