// Services of this platform beyond the published window-system calls.
#pragma once

#include "pm/types.h"

// For a long operation on the message queue's thread: lets the host see
// that the program is alive (the desktop's liveness checks are answered).
// The host's events are taken in and kept for the message queue; no
// message is dispatched and nothing is painted.  Cheap enough to call
// often: the host is asked at most every few tens of milliseconds.
void WinKeepAlive(HAB hab);

// A name that begins with this prefix ("\\?\") is one host name in the
// current directory of the current drive, taken byte for byte: a "\" or
// ":" in it is part of the name, never a separator or a drive.  ".." and
// "." keep their meaning; a name holding "/" (which no host name can)
// is invalid.  Names listed by a directory search go back to the host
// this way whatever they hold.
inline constexpr char kVerbatimNamePrefix[] = "\\\\?\\";
