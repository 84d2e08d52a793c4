// The watched file's changes become WM_FILECHANGED: its descriptor is
// waited on beside the host's events (Display::WatchDescriptor), and a
// watch the host tells nothing of is checked once a second while its
// window can be seen.  However
// often the file changes, the window is told at most once a display frame
// and never while a message is still waiting: changes that come sooner
// are posted together when the frame is over, and until then the
// descriptor wakes nothing.
#pragma once

#include <cstdint>

namespace win {
// The time from one WM_FILECHANGED to the next, at the least.
inline constexpr uint64_t kFileChangeFrameMs = 16;
// The time between two checks of a watch the host tells nothing of.
inline constexpr uint64_t kFileCheckMs = 1000;

// The display found the watch's descriptor readable: takes the changes and
// posts WM_FILECHANGED, unless one is still waiting in the queue or the
// last one was posted less than a frame ago (it is then held).
void TakeFileChanges();
// Checks a checked watch whose second has come, while its window can be
// seen (shown, and not minimised), and posts a held change whose frame
// has come; true when a message was posted.
bool TakeDueFileChanges();
// Milliseconds until a held change or a check is due (0: now); -1 when
// neither is (a checked watch of a window that cannot be seen waits).
int TimeUntilFileChangeDue();
// Ends the watch (at WinTerminate).
void EndFileWatch();
}  // namespace win
