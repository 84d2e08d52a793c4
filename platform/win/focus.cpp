#include "platform/win/focus.h"

#include "platform/win/accessible_windows.h"
#include "platform/win/geometry.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

// Climbs the parent links from hwnd, so a window counts as inside itself, and a handle that finds
// no window is inside nothing.
bool InSubtree(HWND hwnd, const Window& root) {
  for (Window* w = FindWindow(hwnd); w; w = FindWindow(w->parent))
    if (w->handle == root.handle) return true;
  return false;
}

// Makes `top` the active frame: WM_ACTIVATE to the old and the new one,
// the new one to the front (and, when the program asked for it rather than
// the host, its host window raised with the host's keyboard focus).
void Activate(Window* top, bool raiseHost) {
  WindowSystem& ws = System();
  HWND next = top ? top->handle : NULLHANDLE;
  if (ws.active == next) return;
  HWND old = ws.active;
  ws.active = next;
  AccessibleChanged(old);
  AccessibleChanged(next);
  if (FindWindow(old)) WinSendMsg(old, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(next));
  if (!top || !FindWindow(next)) return;
  std::erase(ws.topLevels, next);
  ws.topLevels.insert(ws.topLevels.begin(), next);
  if (raiseHost && top->host) top->host->Raise();
  WinSendMsg(next, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(old));
}

// Whether a frame can take the keys from `leaving`: shown, not going, and
// not minimised by the user.
bool CanTakeOver(const Window& w, const Window& leaving) {
  return &w != &leaving && IsFrame(w) && IsShowing(w) && !w.destroying && !(w.host && w.host->Minimized());
}

// The frame to activate when `leaving` goes: its owner's frame when shown,
// else the front-most shown frame.
Window* NextFrame(const Window& leaving) {
  // The owner may be a child window, so its top-level window is the one tested. If that cannot
  // take over, the owner's own owner is tried next.
  for (Window* o = FindWindow(leaving.owner); o; o = FindWindow(o->owner)) {
    Window* top = TopLevelOf(*o);
    if (top && CanTakeOver(*top, leaving)) return top;
    if (!top) break;
  }
  for (HWND h : System().topLevels) {
    Window* w = FindWindow(h);
    if (w && CanTakeOver(*w, leaving)) return w;
  }
  return nullptr;
}

// The window that last had the focus in this frame gets it back if it is still inside and not
// being destroyed; otherwise the frame itself takes it.
HWND FocusFor(Window& top) {
  Window* last = FindWindow(top.lastFocus);
  if (last && InSubtree(last->handle, top) && !last->destroying) return last->handle;
  return top.handle;
}

// The focus to `hwnd`; `raiseHost` as for Activate.
bool MoveFocus(HWND hwnd, bool raiseHost) {
  WindowSystem& ws = System();
  Window* w = nullptr;
  if (hwnd != NULLHANDLE) {
    w = FindWindow(hwnd);
    if (!w || w->destroying) return false;
  }
  HWND old = ws.focus;
  Window* top = w ? TopLevelOf(*w) : nullptr;
  if (old == hwnd) {
    if (top && IsFrame(*top) && ws.active != top->handle) Activate(top, raiseHost);
    return true;
  }
  ws.focus = hwnd;
  AccessibleChanged(old);
  AccessibleChanged(hwnd);
  if (FindWindow(old)) WinSendMsg(old, WM_SETFOCUS, MPFROMHWND(hwnd), MPFROMSHORT(FALSE));
  if (top && IsFrame(*top)) Activate(top, raiseHost);
  if (top) top->lastFocus = hwnd;
  if (hwnd != NULLHANDLE && ws.focus == hwnd && FindWindow(hwnd))
    WinSendMsg(hwnd, WM_SETFOCUS, MPFROMHWND(old), MPFROMSHORT(TRUE));
  return true;
}

}  // namespace

bool IsFrame(const Window& w) { return w.cls && w.cls->name == ClassKey(WC_FRAME); }

bool SetFocusWindow(HWND hwnd) { return MoveFocus(hwnd, true); }

void HostActivated(Window& top) {
  if (!IsFrame(top) || top.destroying || top.Disabled() || !IsShowing(top)) return;
  if (System().active == top.handle) return;
  MoveFocus(FocusFor(top), false);
}

void FocusLeaving(Window& w) {
  WindowSystem& ws = System();
  if (InSubtree(ws.capture, w)) ws.capture = NULLHANDLE;
  // Both answers are taken now, before ws.active is cleared and the focus moves.
  bool focusInside = InSubtree(ws.focus, w);
  bool activeInside = InSubtree(ws.active, w);
  if (!focusInside && !activeInside) return;
  if (w.TopLevel() || activeInside) {
    Window* next = NextFrame(w);
    if (activeInside) {
      ws.active = NULLHANDLE;  // no WM_ACTIVATE to a frame that is going
      if (next) {
        SetFocusWindow(FocusFor(*next));
        return;
      }
    }
    // Focus in a popup (an open pull-down) goes back to the active frame.
    Window* active = FindWindow(ws.active);
    // If the active frame is leaving and has no successor, ws.active is already null here and the
    // focus is cleared.
    if (focusInside) SetFocusWindow(active && !InSubtree(active->handle, w) ? FocusFor(*active) : NULLHANDLE);
    return;
  }
  // A child that goes while the active frame stays hands the focus one level up, to its parent.
  Window* parent = FindWindow(w.parent);
  SetFocusWindow(parent && !parent->destroying ? parent->handle : NULLHANDLE);
}

}  // namespace win

BOOL WinSetFocus(HWND, HWND hwndFocus) { return win::SetFocusWindow(hwndFocus) ? TRUE : FALSE; }

HWND WinQueryFocus(HWND, BOOL) { return win::FindWindow(win::System().focus) ? win::System().focus : NULLHANDLE; }

BOOL WinSetActiveWindow(HWND, HWND hwnd) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  win::Window* top = win::TopLevelOf(*w);
  if (!top || !win::IsFrame(*top)) return FALSE;
  // The frame is already active, so the focus stays where it is, even in another child of that
  // frame.
  if (win::System().active == top->handle) return TRUE;
  win::Window* last = win::FindWindow(top->lastFocus);
  HWND focus = top->handle;
  // The remembered window counts only while it is still in this frame; otherwise the frame itself
  // gets the focus.
  if (last && win::TopLevelOf(*last) == top) focus = last->handle;
  return win::SetFocusWindow(focus) ? TRUE : FALSE;
}

HWND WinQueryActiveWindow(HWND, BOOL) {
  return win::FindWindow(win::System().active) ? win::System().active : NULLHANDLE;
}

BOOL WinSetCapture(HWND, HWND hwnd) {
  if (hwnd != NULLHANDLE && !win::FindWindow(hwnd)) return FALSE;
  win::System().capture = hwnd;
  return TRUE;
}

HWND WinQueryCapture(HWND, BOOL) {
  return win::FindWindow(win::System().capture) ? win::System().capture : NULLHANDLE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  bool wasEnabled = !w->Disabled();
  if (fEnable) w->style &= ~WS_DISABLED;
  else w->style |= WS_DISABLED;
  win::AccessibleChanged(hwnd);
  if (wasEnabled != (fEnable != FALSE)) WinSendMsg(hwnd, WM_ENABLE, MPFROMSHORT(fEnable ? TRUE : FALSE), nullptr);
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  win::Window* w = win::FindWindow(hwnd);
  return w && !w->Disabled() ? TRUE : FALSE;
}
