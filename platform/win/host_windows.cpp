#include "platform/win/host_windows.h"

#include <algorithm>

#include "platform/common/code_page.h"
#include "platform/win/focus.h"
#include "platform/win/input.h"
#include "platform/win/layout.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

bool IsFrameClass(const Window& w) { return w.cls && w.cls->name == ClassKey(WC_FRAME); }

display::ScreenInfo WorkArea() {
  display::Display* d = display::CurrentDisplay();
  return d ? d->Screen() : display::ScreenInfo{};
}

// One edge of a frame kept inside [low, high): a frame longer than the
// room keeps its start (its top or left edge) on it.
LONG KeptInside(LONG start, LONG length, LONG low, LONG high) {
  if (start + length > high) start = high - length;
  return std::max(start, low);
}

Window* TopLevelOfHost(uint32_t hostId) {
  for (HWND h : System().topLevels) {
    Window* w = FindWindow(h);
    if (w && w->host && w->host->Id() == hostId) return w;
  }
  return nullptr;
}

}  // namespace

display::HostWindow* HostWindowOf(HWND topLevel) {
  Window* w = FindWindow(topLevel);
  return w && w->TopLevel() ? w->host.get() : nullptr;
}

void HostPosition(const Window& w, int& x, int& y) {
  const display::ScreenInfo area = WorkArea();
  x = area.x + w.x;
  y = area.y + area.height - (w.y + w.cy);
}

void KeepFrameOnWorkArea(const Window& w, LONG& x, LONG& y, LONG cx, LONG cy) {
  if (!w.TopLevel() || !IsFrameClass(w) || !w.host) return;
  const display::ScreenInfo area = WorkArea();
  const display::FrameExtents e = w.host->Extents();
  x = KeptInside(x - e.left, cx + e.left + e.right, 0, area.width) + e.left;
  // PM's y counts up from the bottom: the top edge (the title bar) is the
  // one kept on the area when the frame is taller than it.
  const LONG fromTop = area.height - (y + cy + e.top);
  y = area.height - KeptInside(fromTop, cy + e.top + e.bottom, 0, area.height) - e.top - cy;
}

void SetHostDecorations(HWND frame, ULONG createFlags) {
  Window* w = FindWindow(frame);
  if (w == nullptr || !w->TopLevel() || !w->host) return;
  display::Decorations d;
  d.systemMenu = (createFlags & FCF_SYSMENU) != 0;
  d.minimize = (createFlags & FCF_MINBUTTON) != 0;
  d.maximize = (createFlags & FCF_MAXBUTTON) != 0;
  w->host->SetDecorations(d);
}

std::string HostTitle(const Window& w) {
  if (!w.text.empty() || !IsFrameClass(w) || (w.style & FS_DLGBORDER) == 0) return common::TextToUtf8(w.text);
  for (LHANDLE h : System().switchEntries.Handles()) {
    const SwitchEntry* entry = System().switchEntries.Find(h);
    if (entry != nullptr && entry->data.szSwtitle[0] != '\0') return common::TextToUtf8(entry->data.szSwtitle);
  }
  return "Vexlor";
}

void MakeHostTransient(HWND dialog, HWND owner) {
  Window* w = FindWindow(dialog);
  if (w == nullptr || !w->TopLevel() || !w->host) return;
  Window* o = FindWindow(owner);
  while (o != nullptr && !o->TopLevel()) o = FindWindow(o->parent);
  w->host->SetTransientFor(o != nullptr && o != w ? o->host.get() : nullptr);
}

display::WindowSpec HostSpecFor(const Window& w) {
  display::WindowSpec spec;
  if (IsFrameClass(w)) {
    spec.kind = (w.style & FS_DLGBORDER) ? display::WindowKind::Dialog : display::WindowKind::Frame;
    spec.resizable = spec.kind == display::WindowKind::Frame && (w.style & FS_SIZEBORDER) != 0;
  } else {
    spec.kind = display::WindowKind::Popup;
  }
  spec.title = HostTitle(w);
  HostPosition(w, spec.x, spec.y);
  spec.width = std::max<LONG>(w.cx, 1);
  spec.height = std::max<LONG>(w.cy, 1);
  spec.visible = false;
  return spec;
}

bool CreateHostWindow(Window& w) {
  display::Display* d = display::CurrentDisplay();
  if (!d) return false;
  w.host = d->CreateWindow(HostSpecFor(w));
  if (w.host) w.host->Pixels().ResizeKeeping(std::max<LONG>(w.cx, 1), std::max<LONG>(w.cy, 1));
  return w.host != nullptr;
}

void HandleHostEvent(const display::Event& event) {
  Window* top = TopLevelOfHost(event.window);
  if (!top) return;
  using Type = display::Event::Type;
  switch (event.type) {
    case Type::Close:
      // A frame disabled by a modal dialog does not close under it.
      if (!top->Disabled()) Enqueue(top->handle, WM_CLOSE, nullptr, nullptr);
      break;
    case Type::Resized: {
      // The host keeps the top edge where it is.
      LONG newY = top->y + top->cy - event.height;
      SetWindowPosition(*top, NULLHANDLE, top->x, newY, event.width, event.height, SWP_SIZE | SWP_MOVE,
                        true);
      break;
    }
    case Type::Moved: {
      const display::ScreenInfo area = WorkArea();
      LONG newY = area.y + area.height - event.y - top->cy;
      SetWindowPosition(*top, NULLHANDLE, event.x - area.x, newY, top->cx, top->cy, SWP_MOVE, true);
      break;
    }
    case Type::Minimized:
      // A dialog has no minimise button, but a window manager may minimise
      // it anyway (with its owner): it comes back at once, so that the
      // modal loop always has a window to answer it.  Any other window
      // gives up the keys, which never stay with a window that cannot be
      // seen.
      if ((top->style & FS_DLGBORDER) != 0 && top->host) {
        top->host->Raise();
      } else {
        FocusLeaving(*top);
      }
      break;
    case Type::Exposed:
      if (top->host) top->host->Present(top->host->Pixels().Bounds());
      break;
    default: break;
  }
}

}  // namespace win
