// The watched files' changes become WM_FILECHANGED to their windows: each
// watch's descriptor is waited on beside the host's events
// (Display::WatchDescriptor), and a watch the host tells nothing of is
// checked once a second while its window can be seen.  However often a
// file changes, its window is told at most once a display frame and never
// while a message is still waiting: changes that come sooner are posted
// together when the frame is over, and until then the descriptor wakes
// nothing.  Each watch keeps its own frame and its own second.
#pragma once

#include <cstdint>

namespace win {
// The time from one WM_FILECHANGED to the next, at the least.
inline constexpr uint64_t kFileChangeFrameMs = 16;
// The time between two checks of a watch the host tells nothing of.
inline constexpr uint64_t kFileCheckMs = 1000;

// The display found a watch's descriptor readable: takes the changes of
// every watch not held and posts WM_FILECHANGED for each that changed,
// unless one is still waiting in the queue for its window or its last one
// was posted less than a frame ago (it is then held).
void TakeFileChanges();
// Checks each checked watch whose second has come, while its window can be
// seen (shown, and not minimised), and posts each held change whose frame
// has come; true when a message was posted.
bool TakeDueFileChanges();
// Milliseconds until a held change or a check is due (0: now); -1 when
// neither is (a checked watch of a window that cannot be seen waits).
int TimeUntilFileChangeDue();
// Ends every watch (at WinTerminate).
void EndFileWatch();
}  // namespace win
