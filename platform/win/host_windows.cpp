/*
 * Ties top-level windows to host windows: it works out the kind, title, place and size for the
 * host, creates the host window and converts between the two coordinate systems. CreateHostWindow
 * takes its specification from HostSpecFor, which draws on HostTitle, HostPosition and HostSizeOf.
 * PM measures y up to a window's bottom edge, the host measures y down to its top edge, so each
 * conversion needs the window's height as well.
 */
#include "platform/win/host_windows.h"

#include <algorithm>

#include "platform/common/code_page.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

bool IsFrameClass(const Window& w) { return w.cls && w.cls->name == ClassKey(WC_FRAME); }

// One edge of a frame kept inside [low, high): a frame longer than the
// room keeps its start (its top or left edge) on it.
LONG KeptInside(LONG start, LONG length, LONG low, LONG high) {
  // With room from 0 to 1000, a length of 200 starting at 900 moves to 800; a length of 1200 would
  // move to -200 and is put at 0.
  if (start + length > high) start = high - length;
  return std::max(start, low);
}

}  // namespace

display::ScreenInfo WorkArea() {
  display::Display* d = display::CurrentDisplay();
  return d ? d->Screen() : display::ScreenInfo{};
}

Window* TopLevelOfHost(uint32_t hostId) {
  for (HWND h : System().topLevels) {
    Window* w = FindWindow(h);
    if (w && w->host && w->host->Id() == hostId) return w;
  }
  return nullptr;
}

display::HostWindow* HostWindowOf(HWND topLevel) {
  Window* w = FindWindow(topLevel);
  return w && w->TopLevel() ? w->host.get() : nullptr;
}

void HostPosition(const Window& w, int& x, int& y) {
  const display::ScreenInfo area = WorkArea();
  x = area.x + w.x;
  // An area at y 24 and 1000 high, with a window at y 100 and 300 high, gives 24 + 1000 - 400 =
  // 624; PositionFromHost turns 624 back into 100.
  y = area.y + area.height - (w.y + w.cy);
}

POINTL PositionFromHost(LONG height, int x, int y) {
  const display::ScreenInfo area = WorkArea();
  return {x - area.x, area.y + area.height - y - height};
}

POINTL PositionFromHost(const Window& w, int x, int y) { return PositionFromHost(w.cy, x, y); }

void KeepFrameOnWorkArea(const Window& w, LONG& x, LONG& y, LONG& cx, LONG& cy) {
  if (!w.TopLevel() || !IsFrameClass(w) || !w.host) return;
  const display::ScreenInfo area = WorkArea();
  const display::FrameExtents e = w.host->Extents();
  if ((w.style & FS_SIZEBORDER) != 0) {
    // A frame the user may resize is made to fit, keeping its top edge.
    const LONG fitX = std::max<LONG>(area.width - e.left - e.right, 1);
    const LONG fitY = std::max<LONG>(area.height - e.top - e.bottom, 1);
    // Shrinking takes the excess off the bottom, so y rises by it and the top edge, y + cy, stays
    // put.
    if (cy > fitY) y += cy - fitY;
    cx = std::min(cx, fitX);
    cy = std::min(cy, fitY);
  }
  x = KeptInside(x - e.left, cx + e.left + e.right, 0, area.width) + e.left;
  // PM's y counts up from the bottom: the top edge (the title bar) is the
  // one kept on the area when the frame is taller than it.
  const LONG fromTop = area.height - (y + cy + e.top);
  // On an area 1000 high with extents of 30 above and 5 below, a fitted frame at y 135 and 965
  // high has fromTop -130, which becomes 0, and y ends at 5.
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
  // An owner that resolves to the dialog itself, or to nothing, leaves the dialog transient for no
  // window.
  w->host->SetTransientFor(o != nullptr && o != w ? o->host.get() : nullptr);
}

HostSize HostSizeOf(const Window& w) {
  display::Display* d = display::CurrentDisplay();
  const display::ScreenInfo screen = d ? d->Screen() : display::ScreenInfo{};
  // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in order.
  return {std::clamp<LONG>(w.cx, 1, std::max(screen.width, 1)), std::clamp<LONG>(w.cy, 1, std::max(screen.height, 1))};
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
  const HostSize size = HostSizeOf(w);
  spec.width = size.width;
  spec.height = size.height;
  spec.visible = false;
  return spec;
}

bool CreateHostWindow(Window& w) {
  display::Display* d = display::CurrentDisplay();
  if (!d) return false;
  w.host = d->CreateWindow(HostSpecFor(w));
  const HostSize size = HostSizeOf(w);
  if (w.host) w.host->Pixels().ResizeKeeping(size.width, size.height);
  return w.host != nullptr;
}

}  // namespace win
