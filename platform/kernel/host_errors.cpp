/*
 * Turns host errno values into kernel codes with one switch, in which several host errors may
 * share a code. Only EIO depends on the operation that failed; a missing path can be told apart
 * further by looking at its parent directory.
 */
#include "platform/kernel/host_errors.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

// Opens and other operations share the general failure.
USHORT IoFault(HostOp op) {
  switch (op) {
    case HostOp::kRead:
      return ERROR_READ_FAULT;
    case HostOp::kWrite:
      return ERROR_WRITE_FAULT;
    default:
      return ERROR_GEN_FAILURE;
  }
}

}  // namespace

USHORT HostErrorToCode(int error, HostOp op) {
  switch (error) {
    case 0:
      return NO_ERROR;
    case EINTR:
      return ERROR_INTERRUPT;
    case EAGAIN:
    case EBUSY:
      return ERROR_BUSY;
    case ETXTBSY:
      return ERROR_SHARING_VIOLATION;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EROFS:
      return ERROR_WRITE_PROTECT;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case EINVAL:
    case EOVERFLOW:
      return ERROR_INVALID_PARAMETER;
    case ESPIPE:
      return ERROR_SEEK_ON_DEVICE;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return ERROR_NOT_READY;
    case EEXIST:
      return ERROR_FILE_EXISTS;
    case EPIPE:
      return ERROR_BROKEN_PIPE;
    case EIO:
      return IoFault(op);
    default:
      return ERROR_GEN_FAILURE;
  }
}

// Works on the text of the path and then asks the host about the parent: "/data/x/" loses its
// trailing slash and is cut to "/data", which is the directory tested.
USHORT MissingPathCode(const std::string& host) {
  std::string parent = host;
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  const size_t slash = parent.rfind('/');
  // A slash at index 0 means the parent is the root itself, as for "/x"; cutting there would leave
  // an empty string.
  parent = slash == std::string::npos || slash == 0 ? std::string("/") : parent.substr(0, slash);
  struct stat st {};
  // A parent that exists but is not a directory counts as a missing path.
  if (::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return ERROR_FILE_NOT_FOUND;
  return ERROR_PATH_NOT_FOUND;
}

}  // namespace vexlor::kernel
