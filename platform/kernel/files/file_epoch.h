// File epochs: the kernel's measure of "now" for the read-ahead blocks.  A
// block is checked against its file at most once per epoch.  The window
// system starts a new epoch for every message it takes from the queue and
// every host input event, so everything one message does (a repaint, a
// scroll and its repaint) costs at most one fstat per file, and the next
// message sees the file as it is then.  Programs without a window system
// start epochs themselves when they want to see changes.
#pragma once

#include <cstdint>

namespace vexlor::kernel {

// The kernel's epoch counter; 0 is never current.
struct FileEpochs {
  static uint64_t current;
};

inline uint64_t CurrentFileEpoch() { return FileEpochs::current; }
inline void StartFileEpoch() { ++FileEpochs::current; }

}  // namespace vexlor::kernel
