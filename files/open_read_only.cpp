#include "files/open_read_only.h"

#include "pm/dos.h"

namespace {

// Open mode: read-only, others may read and write, media errors as codes.
constexpr USHORT kOpenMode = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_FAIL_ON_ERROR;

}  // namespace

USHORT OpenReadOnly(const char* name, HFILE* file) {
  USHORT action = 0;
  DosError(HARDERROR_DISABLE);
  const USHORT rc = DosOpen(name, file, &action, 0, FILE_NORMAL, FILE_OPEN, kOpenMode, 0);
  DosError(HARDERROR_ENABLE);
  return rc;
}
