// The last-resort stop for internal errors: a system-modal message box, or
// a tune when no box can be shown, then exit code 1.
#pragma once

#include "pm/types.h"

// 1 once FatalStop has put up its box; guards against entering it again
// (from a window procedure that runs while the box is up).
extern USHORT fatalShown;

[[noreturn]] void FatalStop();

// Ends the process with exitCode along the path a return from main takes.
[[noreturn]] void EndProgram(USHORT exitCode);
