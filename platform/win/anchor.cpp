// The anchor block and the message queue: connecting to the window system
// and the display, and taking everything down again.
#include "platform/gpi/font_catalog.h"
#include "platform/kernel/devices/devices.h"
#include "platform/win/accessible_windows.h"
#include "platform/win/event_source.h"
#include "platform/win/file_watching.h"
#include "platform/win/host_waits.h"
#include "platform/win/system_classes/system_classes.h"
#include "platform/win/window_surface.h"
#include "platform/win/window_system.h"
#include "pm/host.h"

namespace {

bool EnsureDisplay() {
  if (display::CurrentDisplay()) return true;
  // WinInitialize only fails; the program tells the user, in its own words.
  std::string error;
  // The environment is set while this is the process's only thread.
  display::PrepareSdlEnvironment();
  // The host's fonts are looked up while the display connects, and opened
  // at its resolution while the first windows are made.
  gpi::Fonts().FindInBackground();
  std::unique_ptr<display::Display> d = display::OpenSdlDisplay(error);
  if (!d) return false;
  display::InstallDisplay(std::move(d));
  gpi::Fonts().PrepareInBackground(gpi::DeviceResolution());
  return true;
}

// The display is gone: each client window may save what it keeps (the
// program's colours) before the process ends.  Nothing here paints.
void SaveApplicationsForLostDisplay() {
  for (HWND frame : win::System().topLevels) {
    if (const HWND client = WinWindowFromID(frame, FID_CLIENT)) WinSendMsg(client, WM_SAVEAPPLICATION, nullptr, nullptr);
  }
}

// The kernel's long waits keep the desktop answered and stop on Esc.
bool KeepAliveDuringWait() { return WinKeepAlive(NULLHANDLE) != FALSE; }

void DestroyAllWindows() {
  win::WindowSystem& ws = win::System();
  for (HWND h : ws.windows.Handles()) {
    win::Window* w = win::FindWindow(h);
    if (w && (w->TopLevel() || w->parent == HWND_OBJECT)) WinDestroyWindow(h);
  }
  for (HWND h : ws.windows.Handles()) ws.windows.Remove(h);  // whatever a broken chain left
}

}  // namespace

HAB WinInitialize(USHORT) {
  win::WindowSystem& ws = win::System();
  if (ws.hab != NULLHANDLE) return ws.hab;
  if (!EnsureDisplay()) return NULLHANDLE;
  ws.hab = ws.anchors.Add(std::make_unique<win::Anchor>());
  ws.laidOutDpi = display::CurrentDisplay()->Dpi();
  win::InstallGpiWindowPort();
  win::RegisterSystemClasses(ws.hab);
  // A screen reader's bus, when one runs on the real desktop.
  if (!display::CurrentDisplay()->IsHeadless()) win::StartAccessibleWindows(a11y::Bridge::Desktop);
  vexlor::kernel::SetWaitHook(KeepAliveDuringWait);
  display::SetLostDisplayHook(SaveApplicationsForLostDisplay);
  return ws.hab;
}

BOOL WinTerminate(HAB hab) {
  win::WindowSystem& ws = win::System();
  if (hab == NULLHANDLE || hab != ws.hab) return FALSE;
  vexlor::kernel::SetWaitHook(nullptr);
  display::SetLostDisplayHook(nullptr);
  win::StopAccessibleWindows();
  DestroyAllWindows();
  win::EndFileWatch();
  win::EndWaits();
  ws.droppedFiles.clear();
  ws.anchors.Remove(hab);
  if (ws.hmq) ws.queues.Remove(ws.hmq);
  for (LHANDLE h : ws.switchEntries.Handles()) ws.switchEntries.Remove(h);
  ws.classes.clear();
  ws.hab = ws.hmq = NULLHANDLE;
  ws.topLevels.clear();
  ws.focus = ws.active = ws.capture = NULLHANDLE;
  ws.posted.clear();
  ws.timers.clear();
  ws.helpHooks.clear();
  ws.lastDownWindow = NULLHANDLE;
  ws.altAlone = false;
  ws.charFromKey = 0;
  win::ResetEvents();
  return TRUE;
}

// One thread, one queue: a second queue is refused.
HMQ WinCreateMsgQueue(HAB hab, SHORT) {
  win::WindowSystem& ws = win::System();
  if (hab == NULLHANDLE || hab != ws.hab || ws.hmq != NULLHANDLE) return NULLHANDLE;
  ws.hmq = ws.queues.Add(std::make_unique<win::QueueRecord>());
  return ws.hmq;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  win::WindowSystem& ws = win::System();
  if (hmq == NULLHANDLE || hmq != ws.hmq) return FALSE;
  ws.queues.Remove(hmq);
  ws.hmq = NULLHANDLE;
  ws.posted.clear();
  return TRUE;
}
