// The watched file's changes become WM_FILECHANGED: its descriptor is
// waited on beside the host's events (Display::WatchDescriptor).
#pragma once

namespace win {
// The display found the watch's descriptor readable: takes the changes and
// posts WM_FILECHANGED, unless one is still waiting in the queue.
void TakeFileChanges();
// Ends the watch (at WinTerminate).
void EndFileWatch();
}  // namespace win
