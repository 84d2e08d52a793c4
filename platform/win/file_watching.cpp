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

}  // namespace

void TakeFileChanges() {
  WindowSystem& ws = System();
  if (!ws.fileWatch || !ws.fileWatch->TakeChanges()) return;
  if (FindWindow(ws.fileWatcher) == nullptr) {
    EndFileWatch();
    return;
  }
  if (!ChangeWaiting(ws.fileWatcher)) Enqueue(ws.fileWatcher, WM_FILECHANGED, nullptr, nullptr);
}

void EndFileWatch() {
  WindowSystem& ws = System();
  // The wait lets go of the descriptor before it closes.
  if (ws.fileWatch) WaitOn(Waited::File, -1, nullptr);
  ws.fileWatch.reset();
  ws.fileWatcher = NULLHANDLE;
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
