#include "platform/win/message_loop.h"

#include "platform/kernel/file_epoch.h"
#include "platform/win/accelerators/accelerators.h"
#include "platform/win/event_source.h"
#include "platform/win/geometry.h"
#include "platform/win/input.h"
#include "platform/win/timers.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

bool IsSelfOrDescendant(HWND hwnd, HWND ancestor) {
  for (Window* w = FindWindow(hwnd); w; w = FindWindow(w->parent))
    if (w->handle == ancestor) return true;
  return false;
}

// Drops messages for windows that no longer exist, so they are never
// returned; messages without a window stay, and WM_QUIT always ends the
// loop, even when the window it was posted to has gone since.
bool Deliverable(const QMSG& m) {
  return m.hwnd == NULLHANDLE || m.msg == WM_QUIT || FindWindow(m.hwnd) != nullptr;
}

bool TakePosted(QMSG& msg, const MessageFilter& filter, bool remove) {
  auto& posted = System().posted;
  for (auto it = posted.begin(); it != posted.end();) {
    if (!Deliverable(*it)) {
      it = posted.erase(it);
      continue;
    }
    if (filter.Matches(*it)) {
      msg = *it;
      if (remove) posted.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

// Pre-order search from the front top-level window: a window comes before
// its children.  Hidden windows and those with updates disabled wait.
Window* FindWindowToPaint(Window& w, const MessageFilter& filter) {
  if (!w.Visible() || w.updateDisabled) return nullptr;
  if (!w.update.Empty()) {
    QMSG m{w.handle, WM_PAINT, nullptr, nullptr, 0, {0, 0}};
    if (filter.Matches(m) && IsShowing(w)) return &w;
  }
  for (HWND child : w.children)
    if (Window* c = FindWindow(child))
      if (Window* found = FindWindowToPaint(*c, filter)) return found;
  return nullptr;
}

bool TakePaint(QMSG& msg, const MessageFilter& filter) {
  for (HWND top : System().topLevels) {
    Window* w = FindWindow(top);
    if (!w) continue;
    if (Window* found = FindWindowToPaint(*w, filter)) {
      msg = QMSG{found->handle, WM_PAINT, nullptr, nullptr, static_cast<ULONG>(Now()), {0, 0}};
      return true;
    }
  }
  return false;
}

// Shows on the host screen what drawing has changed in every top-level
// window's surface since the last time.  Called when the queue has nothing
// waiting, so a burst of input shows its last picture without presenting
// every step; the backend itself presents at least once a display frame
// while drawing goes on.
void PresentPendingWindows() {
  for (HWND top : System().topLevels)
    if (Window* w = FindWindow(top); w && w->host) w->host->Flush();
}

// Every message taken from the queue starts a new file epoch: what it does
// sees the files as they are now, and costs at most one check per file.
bool Taken(bool remove) {
  if (remove) vexlor::kernel::StartFileEpoch();
  return true;
}

}  // namespace

bool MessageFilter::Matches(const QMSG& msg) const {
  if (hwnd != NULLHANDLE && !IsSelfOrDescendant(msg.hwnd, hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return msg.msg >= first && msg.msg <= last;
}

void Enqueue(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  System().posted.push_back(QMSG{hwnd, msg, mp1, mp2, static_cast<ULONG>(Now()), {0, 0}});
}

bool NextMessage(QMSG& msg, const MessageFilter& filter, bool remove, bool wait) {
  for (;;) {
    if (TakePosted(msg, filter, remove)) {
      if (remove && msg.msg == WM_CHAR && TranslateAccelerator(System().hab, msg) && msg.msg == WM_CHAR)
        continue;  // consumed by the translation
      return Taken(remove);
    }
    display::Event event;
    if (PollEvent(event, 0)) {
      HandleDisplayEvent(event);
      continue;
    }
    if (TakePaint(msg, filter)) return Taken(remove);
    if (TakeExpiredTimer(msg, filter, remove)) return Taken(remove);
    PresentPendingWindows();
    if (!wait) return false;
    if (!display::CurrentDisplay()) {
      // Nothing can ever arrive: end the loop rather than hang.
      msg = QMSG{NULLHANDLE, WM_QUIT, nullptr, nullptr, 0, {0, 0}};
      return true;
    }
    if (PollEvent(event, TimeUntilNextTimer())) HandleDisplayEvent(event);
  }
}

}  // namespace win

BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast) {
  if (!pqmsg || !win::Initialized()) return FALSE;
  win::NextMessage(*pqmsg, {hwndFilter, msgFilterFirst, msgFilterLast}, true, true);
  return pqmsg->msg == WM_QUIT ? FALSE : TRUE;
}

BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast,
                USHORT fs) {
  if (!pqmsg || !win::Initialized()) return FALSE;
  return win::NextMessage(*pqmsg, {hwndFilter, msgFilterFirst, msgFilterLast}, (fs & PM_REMOVE) != 0,
                          false)
             ? TRUE
             : FALSE;
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
  if (!pqmsg) return nullptr;
  return WinSendMsg(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (!win::Initialized()) return FALSE;
  if (hwnd != NULLHANDLE && !win::FindWindow(hwnd)) return FALSE;
  win::Enqueue(hwnd, msg, mp1, mp2);
  return TRUE;
}

MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w || !w->proc) return nullptr;
  return w->proc(hwnd, msg, mp1, mp2);
}
