// Why the last DosOpen that failed failed, in the host's words, for the
// program's message that says so (DosQueryOpenFailure).
#pragma once

#include "pm/types.h"

namespace vexlor::kernel {

// Notes a failed open: `hostError` is the errno the host gave (EISDIR for
// a directory), or 0 when the failure came before the host was asked (a
// drive that is not ready, a name that is not valid); `code` is the result.
void NoteOpenFailure(int hostError, USHORT code);

}  // namespace vexlor::kernel
