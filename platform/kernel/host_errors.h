// Host errno values to the kernel's published error codes.  Every call that
// reaches the host turns its failures into codes through this one mapping,
// so that DosErrClass can advise on them.
#pragma once

#include <string>

#include "pm/types.h"

namespace vexlor::kernel {

// What the failing host call was doing: an I/O error reads as a read fault,
// a write fault or a general failure depending on it.
enum class HostOp { kOpen, kRead, kWrite, kOther };

USHORT HostErrorToCode(int error, HostOp op = HostOp::kOther);

// The code for a host path that does not exist: ERROR_FILE_NOT_FOUND when
// its directory exists, ERROR_PATH_NOT_FOUND when it does not.
USHORT MissingPathCode(const std::string& host);

}  // namespace vexlor::kernel
