// Texts of the current place: the current drive and directory, and the
// volume label of the current drive.  Both keep the system's hard-error
// pop-ups off while they touch the drive.
#pragma once

#include "pm/types.h"

// "C:\" at the root, "C:\TOOLS\DATA" below it; TRUE then.  FALSE when the
// directory cannot be read (a drive that is not ready, a directory longer
// than the buffer): buf holds only "C:".  size is at least 4.
BOOL QueryCurDirText(char* buf, USHORT size);

// The volume label of the current drive, "(none)" when it has none, or
// "(unknown)" when it cannot be read, cut to size - 1 characters.  TRUE when
// the label itself was read.
BOOL QueryVolumeText(char* buf, USHORT size);
