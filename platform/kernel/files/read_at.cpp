// DosReadAt: a read of up to 4 GiB at a position, for passes through a
// whole file in large blocks.  It neither moves the file pointer nor uses
// or drops the read-ahead block, so the dump's line reads keep their block.
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/files/file_table.h"
#include "platform/kernel/host_errors.h"
#include "pm/dos.h"
#include "pm/host.h"

using namespace vexlor::kernel;

USHORT DosReadAt(HFILE hf, LONGLONG llPosition, PVOID pBuffer, ULONG cbRead, PULONG pcbActual) {
  OpenFile* file = FindFile(hf);
  if (file == nullptr) return ERROR_INVALID_HANDLE;
  if (pcbActual == nullptr || llPosition < 0 || (pBuffer == nullptr && cbRead > 0)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (!file->readable) return ERROR_ACCESS_DENIED;
  if (file->kind != FileKind::kRegular) return ERROR_SEEK_ON_DEVICE;
  auto* out = static_cast<char*>(pBuffer);
  ULONG done = 0;
  while (done < cbRead) {
    const ssize_t n = pread(file->fd.get(), out + done, cbRead - done, llPosition + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (done > 0) break;  // what arrived is delivered; the next read reports the error
      return HostErrorToCode(errno, HostOp::kRead);
    }
    if (n == 0) break;
    done += static_cast<ULONG>(n);
  }
  *pcbActual = done;
  return NO_ERROR;
}
