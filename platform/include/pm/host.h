// Services of this platform beyond the published window-system calls.
#pragma once

#include "pm/types.h"

// For a long operation on the message queue's thread: lets the host see
// that the program is alive (the desktop's liveness checks are answered).
// The host's events are taken in and kept for the message queue; no
// message is dispatched and nothing is painted.  Cheap enough to call
// often: the host is asked at most every few tens of milliseconds.
// TRUE when the user pressed Esc meanwhile, asking to stop the operation
// (the key is taken).  Files are seen as they are now afterwards (a new
// file epoch).  The kernel's long waits (a device that takes no output, a
// print server that does not answer) call it too between their slices,
// and end with ERROR_INTERRUPT on Esc.
BOOL WinKeepAlive(HAB hab);

// Why the last profile write that failed (WinWriteProfileData returned
// FALSE) failed: "<file>: <reason>", cut to fit `length` bytes with its
// NUL.  FALSE when no write has failed.
BOOL WinQueryProfileFailure(HAB hab, PSZ text, USHORT length);
