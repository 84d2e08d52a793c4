// Services of this platform beyond the published window-system calls.
#pragma once

#include "pm/types.h"

// For a long operation on the message queue's thread: lets the host see
// that the program is alive (the desktop's liveness checks are answered).
// The host's events are taken in and kept for the message queue; no
// message is dispatched and nothing is painted.  Cheap enough to call
// often: the host is asked at most every few tens of milliseconds.
void WinKeepAlive(HAB hab);
