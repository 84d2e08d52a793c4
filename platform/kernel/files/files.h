// Files as the rest of the platform sees them: the file epochs, which the
// window system starts for every message it takes, and the watches on open
// files it waits on beside the host's events.  The other headers of files/
// are its own.
#pragma once

#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/file_watch.h"
