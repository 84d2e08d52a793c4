// Window classes, creation and destruction, and the parent, owner and
// sibling relations.
#include "platform/win/window_tree.h"
#include "platform/win/accessible_windows.h"

#include <algorithm>

#include "platform/gpi/presentation_space.h"
#include "platform/win/focus.h"
#include "platform/win/geometry.h"
#include "platform/win/host_windows.h"
#include "platform/win/layout.h"
#include "platform/win/painting.h"
#include "platform/win/timers.h"
#include "platform/win/window_dc.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

// The class styles that become window styles of every window of the class.
constexpr ULONG kClassClipStyles = CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_PARENTCLIP | CS_SAVEBITS | CS_SYNCPAINT;

bool ValidParent(HWND parent) { return parent == HWND_DESKTOP || parent == HWND_OBJECT || FindWindow(parent); }

// A window whose destruction is already under way further up the stack
// (a WM_DESTROY handler destroying an ancestor) is left to that call.
void DestroyTree(Window& w) {
  // Set before any handler runs, so a nested call for the same window returns at once and
  // WM_DESTROY goes out one time.
  if (w.destroySent) return;
  w.destroySent = true;
  HWND hwnd = w.handle;
  // The loop walks a copy, since destroying a child and the handlers it runs can change
  // w.children. A handle that died meanwhile fails the lookup and is passed over.
  std::vector<HWND> children = w.children;
  for (HWND child : children)
    if (Window* c = FindWindow(child)) {
      // From here WinDestroyWindow refuses this child, so a handler cannot start a second
      // destruction of it.
      c->destroying = true;
      DestroyTree(*c);
    }
  // The children have gone by now, but this window's record still stands, so its handler can still
  // query it. The handler may run anything, hence the new lookup before the record is touched
  // again.
  WinSendMsg(hwnd, WM_DESTROY, nullptr, nullptr);
  Window* self = FindWindow(hwnd);
  if (!self) return;
  StopWindowTimers(hwnd);
  WindowSystem& ws = System();
  if (ws.capture == hwnd) ws.capture = NULLHANDLE;
  if (ws.focus == hwnd) ws.focus = NULLHANDLE;
  if (ws.active == hwnd) ws.active = NULLHANDLE;
  if (self->dc) CloseWindowDc(self->dc);
  // Windows owned by this one are not destroyed with it; they only lose their owner.
  for (HWND h : ws.windows.Handles())
    if (Window* o = FindWindow(h); o && o->owner == hwnd) o->owner = NULLHANDLE;
  RemoveFromZOrder(*self);
  AccessibleGone(hwnd);
  AccessibleChildrenChanged(self->parent);
  // The record leaves the table before its host window is released, so the handle no longer
  // resolves while the host window goes.
  std::unique_ptr<Window> record = ws.windows.Remove(hwnd);
  record->host.reset();
}

}  // namespace

}  // namespace win

using win::FindWindow;
using win::Window;

BOOL WinRegisterClass(HAB, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, USHORT cbWindowData) {
  if (!pszClassName || !win::Initialized()) return FALSE;
  std::string key = win::ClassKey(pszClassName);
  if (key.empty()) return FALSE;
  auto cls = std::make_unique<win::WindowClass>();
  cls->name = key;
  cls->proc = pfnWndProc ? pfnWndProc : WinDefWindowProc;
  cls->style = flStyle;
  cls->cbWindowData = cbWindowData;
  auto& classes = win::System().classes;
  // Registering a name again replaces the class for windows created later.
  auto it = classes.find(key);
  // Assigning into the existing record keeps its address, which the cls pointers of living windows
  // need. Those windows keep the procedure and the number of words they copied at creation.
  if (it != classes.end()) {
    *it->second = *cls;
    return TRUE;
  }
  classes.emplace(key, std::move(cls));
  return TRUE;
}

// Changes the procedure of this one window and leaves its class alone. The caller gets the former
// procedure, to pass messages on to; null means nothing was changed.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr || pfnwp == nullptr) return nullptr;
  const PFNWP old = w->proc;
  w->proc = pfnwp;
  return old;
}

// Builds the record, enters it in the table and the z-order, and only then sends messages, so that
// handlers can find the window by its handle. Any of these messages may destroy the window, so
// after them the handle is looked up again and w is not relied on.
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, SHORT x, SHORT y, SHORT cx,
                     SHORT cy, HWND hwndOwner, HWND hwndInsertBehind, USHORT id, PVOID pCtlData,
                     PVOID pPresParams) {
  if (!win::Initialized() || !win::ValidParent(hwndParent)) return NULLHANDLE;
  const win::WindowClass* cls = win::FindClass(pszClass);
  if (!cls) return NULLHANDLE;
  auto record = std::make_unique<Window>();
  Window* w = record.get();
  w->cls = cls;
  w->proc = cls->proc;
  w->parent = hwndParent;
  w->owner = FindWindow(hwndOwner) ? hwndOwner : NULLHANDLE;
  w->id = id;
  // WS_VISIBLE is held back until WM_CREATE and WM_SIZE have been handled; WinShowWindow sets it
  // at the end.
  w->style = (flStyle & ~WS_VISIBLE) | (cls->style & win::kClassClipStyles);
  w->x = x;
  w->y = y;
  w->cx = std::max<SHORT>(cx, 0);
  w->cy = std::max<SHORT>(cy, 0);
  w->text = pszName ? pszName : "";
  w->words.assign(cls->cbWindowData, 0);
  HWND hwnd = win::System().windows.Add(std::move(record));
  w->handle = hwnd;
  // Children of HWND_OBJECT stand in no sibling order.
  if (hwndParent != HWND_OBJECT) win::InsertInZOrder(*w, hwndInsertBehind);
  // No message has been sent yet, so a failure here takes the record out again without WM_DESTROY.
  if (w->TopLevel() && !win::CreateHostWindow(*w)) {
    win::RemoveFromZOrder(*w);
    win::System().windows.Remove(hwnd);
    return NULLHANDLE;
  }
  // A non-null answer to WM_CREATE refuses the window, which then goes the normal way, WM_DESTROY
  // included.
  if (WinSendMsg(hwnd, WM_CREATE, pCtlData, pPresParams) != nullptr) {
    WinDestroyWindow(hwnd);
    return NULLHANDLE;
  }
  w = FindWindow(hwnd);
  if (!w) return NULLHANDLE;
  w->created = true;
  // The old size is given as 0 by 0, so a window created without any extent gets no WM_SIZE.
  if (w->cx || w->cy) WinSendMsg(hwnd, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(w->cx, w->cy));
  if ((flStyle & WS_VISIBLE) && FindWindow(hwnd)) WinShowWindow(hwnd, TRUE);
  return FindWindow(hwnd) ? hwnd : NULLHANDLE;
}

BOOL WinDestroyWindow(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  if (!w || w->destroying) return FALSE;
  // Done first, while the window still counts as visible and has its place in the tree.
  if (w->Visible() && !w->drawn.Empty()) win::Uncover(*w);
  // The window is looked up again after the focus has moved; if it is gone by then, the call has
  // reached its aim and returns TRUE.
  win::FocusLeaving(*w);
  w = FindWindow(hwnd);
  if (!w) return TRUE;
  w->destroying = true;
  if (w->TopLevel() && w->host) w->host->Show(false);
  win::DestroyTree(*w);
  return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd) { return FindWindow(hwnd) ? TRUE : FALSE; }

HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL) {
  const std::vector<HWND>* siblings = nullptr;
  Window* w = FindWindow(hwnd);
  if (hwnd == HWND_DESKTOP) {
    auto& tops = win::System().topLevels;
    if (cmd == QW_TOP) return tops.empty() ? NULLHANDLE : tops.front();
    if (cmd == QW_BOTTOM) return tops.empty() ? NULLHANDLE : tops.back();
    return NULLHANDLE;
  }
  if (!w) return NULLHANDLE;
  // Steps through the sibling list, which runs front first: 1 is the window behind, -1 the one in
  // front. Both siblings and hwnd are captured by reference, so the values at the time of the call
  // count.
  auto neighbour = [&](int step) -> HWND {
    if (!siblings) return NULLHANDLE;
    auto it = std::find(siblings->begin(), siblings->end(), hwnd);
    if (it == siblings->end()) return NULLHANDLE;
    long i = (it - siblings->begin()) + step;
    if (i < 0 || i >= static_cast<long>(siblings->size())) return NULLHANDLE;
    return (*siblings)[static_cast<size_t>(i)];
  };
  if (w->TopLevel()) siblings = &win::System().topLevels;
  else if (Window* parent = FindWindow(w->parent)) siblings = &parent->children;
  switch (cmd) {
    case QW_NEXT: return neighbour(1);
    case QW_PREV: return neighbour(-1);
    case QW_TOP: return w->children.empty() ? NULLHANDLE : w->children.front();
    case QW_BOTTOM: return w->children.empty() ? NULLHANDLE : w->children.back();
    case QW_OWNER:
    case QW_FRAMEOWNER: return FindWindow(w->owner) ? w->owner : NULLHANDLE;
    case QW_PARENT: return w->parent;
    case QW_NEXTTOP:
    case QW_PREVTOP: {
      Window* top = win::TopLevelOf(*w);
      if (!top) return NULLHANDLE;
      siblings = &win::System().topLevels;
      HWND saved = hwnd;
      // The lambda searches for hwnd, so the top-level window stands in for it during the call.
      // With top-levels A, B, C and a child of B, QW_NEXTTOP finds B at 1 and gives C; from C,
      // index 3 is past the end and gives NULLHANDLE.
      hwnd = top->handle;
      HWND result = neighbour(cmd == QW_NEXTTOP ? 1 : -1);
      hwnd = saved;
      return result;
    }
    default: return NULLHANDLE;
  }
}

// Looks at direct children only; when several share an id, the frontmost wins.
HWND WinWindowFromID(HWND hwndParent, USHORT id) {
  const std::vector<HWND>* list = nullptr;
  if (hwndParent == HWND_DESKTOP) list = &win::System().topLevels;
  else if (Window* p = FindWindow(hwndParent)) list = &p->children;
  if (!list) return NULLHANDLE;
  for (HWND h : *list)
    if (Window* c = FindWindow(h); c && c->id == id) return h;
  return NULLHANDLE;
}

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw) {
  Window* w = FindWindow(hwnd);
  if (!w || !win::ValidParent(hwndNewParent) || hwndNewParent == hwnd) return FALSE;
  // Climbs from the new parent to the root; meeting w on the way would close the tree into a ring,
  // and walks up the parents would not end.
  for (Window* p = FindWindow(hwndNewParent); p; p = FindWindow(p->parent))
    if (p == w) return FALSE;  // not below itself
  if (w->parent == hwndNewParent) return TRUE;
  bool visible = w->Visible();
  // Hidden while still under the old parent; the lookup that follows allows for handlers
  // destroying the window.
  if (visible) WinShowWindow(hwnd, FALSE);
  w = FindWindow(hwnd);
  if (!w) return FALSE;
  win::RemoveFromZOrder(*w);
  bool wasTop = w->TopLevel();
  w->parent = hwndNewParent;
  if (hwndNewParent != HWND_OBJECT) win::InsertInZOrder(*w, HWND_TOP);
  // Only a top-level window has a host window, so it is dropped or made as the window leaves or
  // reaches that level.
  if (wasTop && !w->TopLevel()) w->host.reset();
  if (!wasTop && w->TopLevel()) win::CreateHostWindow(*w);
  // Without fRedraw only the style bit comes back, and nothing is shown here.
  if (visible && fRedraw) WinShowWindow(hwnd, TRUE);
  else if (visible) w->style |= WS_VISIBLE;
  return TRUE;
}

BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
  Window* w = FindWindow(hwnd);
  if (!w || (hwndNewOwner != NULLHANDLE && !FindWindow(hwndNewOwner))) return FALSE;
  w->owner = hwndNewOwner;
  return TRUE;
}

// Every window from this one up to its top-level window must be visible; a chain that ends before
// a top-level window counts as not visible.
BOOL WinIsWindowVisible(HWND hwnd) {
  for (Window* w = FindWindow(hwnd); w; w = FindWindow(w->parent)) {
    if (!w->Visible()) return FALSE;
    if (w->TopLevel()) return TRUE;
  }
  return FALSE;
}

namespace win {

// Climbs by QW_PARENT until the parent is one of the special handles, which are not windows
// themselves.
HWND TopLevelOf(HWND hwnd) {
  HWND current = hwnd;
  while (current != NULLHANDLE) {
    const HWND parent = WinQueryWindow(current, QW_PARENT, FALSE);
    if (parent == NULLHANDLE || parent == HWND_DESKTOP || parent == HWND_OBJECT) return current;
    current = parent;
  }
  return NULLHANDLE;
}

HWND OwnerOf(HWND hwnd) { return WinQueryWindow(hwnd, QW_OWNER, FALSE); }

}  // namespace win
