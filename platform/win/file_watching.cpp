#include "platform/win/file_watching.h"

#include <algorithm>
#include <cstdint>

#include "platform/win/geometry.h"
#include "platform/win/host_waits.h"
#include "platform/win/queue.h"
#include "platform/win/window_system.h"
#include "pm/host.h"

namespace win {

namespace {

bool ChangeWaiting(HWND hwnd) {
  const auto& posted = System().posted;
  return std::any_of(posted.begin(), posted.end(),
                     [hwnd](const QMSG& m) { return m.hwnd == hwnd && m.msg == WM_FILECHANGED; });
}

uint64_t FileChangeDueAt() {
  const std::optional<uint64_t>& posted = System().fileChangePostedAt;
  return posted ? *posted + kFileChangeFrameMs : 0;
}

// One message tells of every change taken so far: none while one waits.
// True when it posted one.
bool PostFileChange() {
  WindowSystem& ws = System();
  if (ws.fileChangeHeld) HoldWait(Waited::File, false);
  ws.fileChangeHeld = false;
  if (FindWindow(ws.fileWatcher) == nullptr) {
    EndFileWatch();
    return false;
  }
  if (ChangeWaiting(ws.fileWatcher)) return false;
  Enqueue(ws.fileWatcher, WM_FILECHANGED, nullptr, nullptr);
  ws.fileChangePostedAt = Now();
  return true;
}

// The watcher can be seen: shown, in a window that is not minimised.
bool WatcherShowing() {
  const Window* w = FindWindow(System().fileWatcher);
  if (w == nullptr || !IsShowing(*w)) return false;
  const Window* top = TopLevelOf(*w);
  return top != nullptr && top->host != nullptr && !top->host->Minimized();
}

// The next check of a checked watch, while the watcher can be seen.
std::optional<uint64_t> FileCheckDueAt() {
  const WindowSystem& ws = System();
  if (!ws.fileCheckDue || !WatcherShowing()) return std::nullopt;
  return ws.fileCheckDue;
}

// Changes were taken: told now, or held until the frame is over (what
// comes meanwhile waits in the descriptor, which inotify merges, and wakes
// nothing).  True when a message was posted.
bool TellOfChanges() {
  WindowSystem& ws = System();
  if (Now() >= FileChangeDueAt()) return PostFileChange();
  if (!ws.fileChangeHeld) HoldWait(Waited::File, true);
  ws.fileChangeHeld = true;
  return false;
}

}  // namespace

void TakeFileChanges() {
  WindowSystem& ws = System();
  if (ws.fileWatch && ws.fileWatch->TakeChanges()) TellOfChanges();
}

bool TakeDueFileChanges() {
  WindowSystem& ws = System();
  const uint64_t now = Now();
  if (const std::optional<uint64_t> check = FileCheckDueAt(); check && *check <= now) {
    ws.fileCheckDue = now + kFileCheckMs;
    if (ws.fileWatch && ws.fileWatch->TakeChanges() && TellOfChanges()) return true;
  }
  if (!ws.fileChangeHeld || now < FileChangeDueAt()) return false;
  // What waited in the descriptor is told by this message too.
  if (ws.fileWatch) ws.fileWatch->TakeChanges();
  return PostFileChange();
}

int TimeUntilFileChangeDue() {
  const WindowSystem& ws = System();
  std::optional<uint64_t> due = FileCheckDueAt();
  if (ws.fileChangeHeld) due = std::min(due.value_or(UINT64_MAX), FileChangeDueAt());
  if (!due) return -1;
  const uint64_t now = Now();
  return *due <= now ? 0 : static_cast<int>(std::min<uint64_t>(*due - now, 1u << 30));
}

void EndFileWatch() {
  WindowSystem& ws = System();
  // The wait lets go of the descriptor before it closes.
  if (ws.fileWatch) WaitOn(Waited::File, -1, nullptr);
  ws.fileWatch.reset();
  ws.fileWatcher = NULLHANDLE;
  ws.fileChangeHeld = false;
  ws.fileChangePostedAt.reset();
  ws.fileCheckDue.reset();
}

}  // namespace win

BOOL WinWatchFile(HWND hwnd, HFILE hf) {
  if (!win::Initialized()) return FALSE;
  win::EndFileWatch();
  if (hwnd == NULLHANDLE || win::FindWindow(hwnd) == nullptr) return hwnd == NULLHANDLE ? TRUE : FALSE;
  auto watch = vexlor::kernel::FileWatch::Start(hf);
  if (!watch) return FALSE;
  win::WindowSystem& ws = win::System();
  ws.fileWatch = std::move(watch);
  ws.fileWatcher = hwnd;
  if (ws.fileWatch->Descriptor() >= 0) win::WaitOn(win::Waited::File, ws.fileWatch->Descriptor(), win::TakeFileChanges);
  if (ws.fileWatch->Checked()) ws.fileCheckDue = win::Now() + win::kFileCheckMs;
  return TRUE;
}

USHORT WinQueryFileWatch(HWND hwnd) {
  const win::WindowSystem& ws = win::System();
  if (!win::Initialized() || hwnd == NULLHANDLE || hwnd != ws.fileWatcher || !ws.fileWatch) return 0;
  return static_cast<USHORT>((ws.fileWatch->Descriptor() >= 0 ? FW_NOTIFIED : 0) |
                             (ws.fileWatch->Checked() ? FW_CHECKED : 0));
}
