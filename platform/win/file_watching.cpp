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

auto& Watches() { return System().fileWatches; }

int SlotOf(const FileWatching& w) { return static_cast<int>(&w - Watches().data()); }

FileWatching* WatchOf(HWND hwnd) {
  for (FileWatching& w : Watches())
    if (w.watch && w.watcher == hwnd) return &w;
  return nullptr;
}

void EndWatch(FileWatching& w) {
  // The wait lets go of the descriptor before it closes.
  if (w.watch) WaitOn(FileWait(SlotOf(w)), -1, nullptr);
  w = FileWatching{};
}

bool ChangeWaiting(HWND hwnd) {
  const auto& posted = System().posted;
  return std::any_of(posted.begin(), posted.end(),
                     [hwnd](const QMSG& m) { return m.hwnd == hwnd && m.msg == WM_FILECHANGED; });
}

uint64_t FileChangeDueAt(const FileWatching& w) { return w.postedAt ? *w.postedAt + kFileChangeFrameMs : 0; }

// One message tells of every change taken so far: none while one waits.
// True when it posted one.
bool PostFileChange(FileWatching& w) {
  if (w.held) HoldWait(FileWait(SlotOf(w)), false);
  w.held = false;
  if (FindWindow(w.watcher) == nullptr) {
    EndWatch(w);
    return false;
  }
  if (ChangeWaiting(w.watcher)) return false;
  Enqueue(w.watcher, WM_FILECHANGED, nullptr, nullptr);
  w.postedAt = Now();
  return true;
}

// The watcher can be seen: shown, in a window that is not minimised.
bool WatcherShowing(const FileWatching& w) {
  const Window* window = FindWindow(w.watcher);
  if (window == nullptr || !IsShowing(*window)) return false;
  const Window* top = TopLevelOf(*window);
  return top != nullptr && top->host != nullptr && !top->host->Minimized();
}

// The next check of a checked watch, while the watcher can be seen.
std::optional<uint64_t> FileCheckDueAt(const FileWatching& w) {
  if (!w.checkDue || !WatcherShowing(w)) return std::nullopt;
  return w.checkDue;
}

// Changes were taken: told now, or held until the frame is over (what
// comes meanwhile waits in the descriptor, which inotify merges, and wakes
// nothing).  True when a message was posted.
bool TellOfChanges(FileWatching& w) {
  if (Now() >= FileChangeDueAt(w)) return PostFileChange(w);
  if (!w.held) HoldWait(FileWait(SlotOf(w)), true);
  w.held = true;
  return false;
}

// A held change or a check whose time has come; true when a message was
// posted.
bool TakeDue(FileWatching& w, uint64_t now) {
  if (const std::optional<uint64_t> check = FileCheckDueAt(w); check && *check <= now) {
    w.checkDue = now + kFileCheckMs;
    if (w.watch->TakeChanges() && TellOfChanges(w)) return true;
  }
  if (!w.held || now < FileChangeDueAt(w)) return false;
  // What waited in the descriptor is told by this message too.
  w.watch->TakeChanges();
  return PostFileChange(w);
}

}  // namespace

void TakeFileChanges() {
  // A held watch's changes wait in its descriptor until its frame is over.
  for (FileWatching& w : Watches())
    if (w.watch && !w.held && w.watch->Descriptor() >= 0 && w.watch->TakeChanges()) TellOfChanges(w);
}

bool TakeDueFileChanges() {
  const uint64_t now = Now();
  bool posted = false;
  for (FileWatching& w : Watches())
    if (w.watch && TakeDue(w, now)) posted = true;
  return posted;
}

int TimeUntilFileChangeDue() {
  std::optional<uint64_t> due;
  for (const FileWatching& w : Watches()) {
    if (!w.watch) continue;
    if (const std::optional<uint64_t> check = FileCheckDueAt(w)) due = std::min(due.value_or(UINT64_MAX), *check);
    if (w.held) due = std::min(due.value_or(UINT64_MAX), FileChangeDueAt(w));
  }
  if (!due) return -1;
  const uint64_t now = Now();
  return *due <= now ? 0 : static_cast<int>(std::min<uint64_t>(*due - now, 1u << 30));
}

void EndFileWatch() {
  for (FileWatching& w : Watches()) EndWatch(w);
}

}  // namespace win

BOOL WinWatchFile(HWND hwnd, HFILE hf) {
  if (!win::Initialized()) return FALSE;
  if (hwnd == NULLHANDLE) {
    win::EndFileWatch();
    return TRUE;
  }
  if (win::FileWatching* old = win::WatchOf(hwnd)) win::EndWatch(*old);
  if (win::FindWindow(hwnd) == nullptr) return FALSE;
  auto& watches = win::Watches();
  const auto free = std::find_if(watches.begin(), watches.end(), [](const win::FileWatching& w) { return !w.watch; });
  if (free == watches.end()) return FALSE;
  auto watch = vexlor::kernel::FileWatch::Start(hf);
  if (!watch) return FALSE;
  win::FileWatching& w = *free;
  w.watch = std::move(watch);
  w.watcher = hwnd;
  if (w.watch->Descriptor() >= 0) win::WaitOn(win::FileWait(win::SlotOf(w)), w.watch->Descriptor(), win::TakeFileChanges);
  if (w.watch->Checked()) w.checkDue = win::Now() + win::kFileCheckMs;
  return TRUE;
}

USHORT WinQueryFileWatch(HWND hwnd) {
  if (!win::Initialized() || hwnd == NULLHANDLE) return 0;
  const win::FileWatching* w = win::WatchOf(hwnd);
  if (w == nullptr) return 0;
  return static_cast<USHORT>((w->watch->Descriptor() >= 0 ? FW_NOTIFIED : 0) | (w->watch->Checked() ? FW_CHECKED : 0));
}
