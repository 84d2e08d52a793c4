#include "platform/win/file_watching.h"

#include <algorithm>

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
void PostFileChange() {
  WindowSystem& ws = System();
  if (ws.fileChangeHeld) HoldWait(Waited::File, false);
  ws.fileChangeHeld = false;
  if (FindWindow(ws.fileWatcher) == nullptr) {
    EndFileWatch();
    return;
  }
  if (ChangeWaiting(ws.fileWatcher)) return;
  Enqueue(ws.fileWatcher, WM_FILECHANGED, nullptr, nullptr);
  ws.fileChangePostedAt = Now();
}

}  // namespace

void TakeFileChanges() {
  WindowSystem& ws = System();
  if (!ws.fileWatch || !ws.fileWatch->TakeChanges()) return;
  if (Now() < FileChangeDueAt()) {
    // What comes until the frame is over waits in the descriptor (inotify
    // merges it) and wakes nothing.
    if (!ws.fileChangeHeld) HoldWait(Waited::File, true);
    ws.fileChangeHeld = true;
  } else {
    PostFileChange();
  }
}

bool PostDueFileChange() {
  WindowSystem& ws = System();
  if (!ws.fileChangeHeld || Now() < FileChangeDueAt()) return false;
  // What waited in the descriptor is told by this message too.
  if (ws.fileWatch) ws.fileWatch->TakeChanges();
  PostFileChange();
  return true;
}

int TimeUntilFileChangeDue() {
  if (!System().fileChangeHeld) return -1;
  const uint64_t now = Now(), due = FileChangeDueAt();
  return due <= now ? 0 : static_cast<int>(due - now);
}

void EndFileWatch() {
  WindowSystem& ws = System();
  // The wait lets go of the descriptor before it closes.
  if (ws.fileWatch) WaitOn(Waited::File, -1, nullptr);
  ws.fileWatch.reset();
  ws.fileWatcher = NULLHANDLE;
  ws.fileChangeHeld = false;
  ws.fileChangePostedAt.reset();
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
  win::WaitOn(win::Waited::File, ws.fileWatch->Descriptor(), win::TakeFileChanges);
  return TRUE;
}
