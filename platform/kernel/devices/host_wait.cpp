#include "platform/kernel/devices/host_wait.h"

namespace vexlor::kernel {

namespace {
WaitHook waitHook = nullptr;  // the window system's, while it runs
}  // namespace

void SetWaitHook(WaitHook hook) { waitHook = hook; }

bool WaitShouldStop() { return waitHook != nullptr && waitHook(); }

}  // namespace vexlor::kernel
