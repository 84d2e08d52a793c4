// Long waits on the host: a device that does not take output, a print
// server that does not answer.  Such a wait is cut into short slices; after
// each one the kernel calls the wait hook, which the window system installs
// so that the desktop keeps hearing from the program and the user can stop
// the operation (Esc).  Without a hook a wait goes on until its own limit.
#pragma once

namespace vexlor::kernel {

// True when the operation waiting should stop.
using WaitHook = bool (*)();

// The length of one slice of a long wait.
inline constexpr int kWaitSliceMs = 50;

// Installs the hook (nullptr removes it).
void SetWaitHook(WaitHook hook);

// Called between the slices of a long wait: the hook's answer, false
// without a hook.
bool WaitShouldStop();

}  // namespace vexlor::kernel
