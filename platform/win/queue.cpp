#include "platform/win/queue.h"

#include "platform/win/geometry.h"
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

}  // namespace

bool MessageFilter::Matches(const QMSG& msg) const {
  if (hwnd != NULLHANDLE && !IsSelfOrDescendant(msg.hwnd, hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return msg.msg >= first && msg.msg <= last;
}

void Enqueue(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  System().posted.push_back(QMSG{hwnd, msg, mp1, mp2, static_cast<ULONG>(Now()), {0, 0}});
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

}  // namespace win

BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (!win::Initialized()) return FALSE;
  if (hwnd != NULLHANDLE && !win::FindWindow(hwnd)) return FALSE;
  win::Enqueue(hwnd, msg, mp1, mp2);
  return TRUE;
}
