// The descriptors the window system waits on beside the host's events: the
// watched file's and the accessibility bridge's.  The display watches one
// descriptor (Display::WatchDescriptor); the window system gives it an
// epoll descriptor that holds those it waits on, and when it wakes, runs
// the taker of each that is readable.
#pragma once

namespace win {

// The accessibility bridge's descriptor, and those of the watched files,
// one for each of the window system's kFileWatches watches.
enum class Waited { Access, File };
inline constexpr int kFileWatches = 4;
inline constexpr int kHostWaits = 1 + kFileWatches;
// The wait of the watch in slot `slot` (0 to kFileWatches - 1).
constexpr Waited FileWait(int slot) { return static_cast<Waited>(static_cast<int>(Waited::File) + slot); }
using WakeTaker = void (*)();

// Waits on fd for `which` from now on (-1: no longer), running `take` when
// it is readable.
void WaitOn(Waited which, int fd, WakeTaker take);
// Holds the wait for `which` (its descriptor wakes nothing, however
// readable) or lets it go on; the descriptor stays where it is.
void HoldWait(Waited which, bool held);
// The display woke: runs the takers of the readable descriptors.
void TakeWakes();
// Ends every wait (at WinTerminate).
void EndWaits();

}  // namespace win
