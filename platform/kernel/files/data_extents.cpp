// DosQueryFileData: where the data of a file lies, as the file system
// knows it (lseek's SEEK_DATA and SEEK_HOLE).  The rest of the file is
// holes: bytes that read as zeros and that no read needs to fetch.
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/kernel/files/file_table.h"
#include "platform/kernel/files/host_size.h"
#include "platform/kernel/host_errors.h"
#include "pm/dos.h"
#include "pm/host.h"

using namespace vexlor::kernel;

USHORT DosQueryFileData(HFILE hf, LONGLONG llFrom, PLONGLONG pllDataStart, PLONGLONG pllDataEnd) {
  OpenFile* file = FindFile(hf);
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (pllDataStart == nullptr || pllDataEnd == nullptr || llFrom < 0) return ERROR_INVALID_PARAMETER;
  if (file->kind != FileKind::kRegular) return ERROR_SEEK_ON_DEVICE;
  const int fd = file->fd.get();
  uint64_t size = 0;
  if (const int error = QueryOpenFileSize(fd, size); error != 0) return HostErrorToCode(error);
  const auto end = static_cast<LONGLONG>(size);
  // The descriptor's own offset is free to move: every read of a
  // positioned file says where it reads.
  const off_t data = ::lseek(fd, static_cast<off_t>(llFrom), SEEK_DATA);
  if (data < 0) {
    // ENXIO: no data at or after llFrom.  Anything else (a block device, a
    // file system that does not tell): all of it is data.
    *pllDataStart = errno == ENXIO ? std::max(llFrom, end) : llFrom;
    *pllDataEnd = std::max(*pllDataStart, end);
    return NO_ERROR;
  }
  const off_t hole = ::lseek(fd, data, SEEK_HOLE);
  *pllDataStart = data;
  *pllDataEnd = hole < 0 ? std::max<LONGLONG>(data, end) : hole;
  return NO_ERROR;
}
