// Update regions, WM_PAINT and the presentation spaces of painting.
#include "platform/win/painting.h"
#include "platform/win/accessible_windows.h"

#include "platform/gpi/presentation_space.h"
#include "platform/win/geometry.h"
#include "platform/win/window_system.h"

namespace win {

void InvalidateArea(Window& w, const Region& area, bool includeChildren) {
  if (!IsShowing(w)) return;
  Region add = area;
  // The clipped area is also what the children get, so no child is invalidated outside its parent.
  add.Intersect(RECTL{0, 0, w.cx, w.cy});
  if (add.Empty()) return;
  w.update.Add(add);
  if (!includeChildren) return;
  for (HWND child : w.children) {
    Window* c = FindWindow(child);
    if (!c || !c->Visible()) continue;
    Region part = add;
    // Moves the area into the child's coordinates: for a child at x = 10, the span 15 to 30
    // becomes 5 to 20.
    part.Offset(-c->x, -c->y);
    InvalidateArea(*c, part, true);
  }
}

void InvalidateWhole(Window& w, bool includeChildren) {
  InvalidateArea(w, Region(RECTL{0, 0, w.cx, w.cy}), includeChildren);
}

// Unlike InvalidateArea, this also reaches hidden children, and it needs no clipping, since
// subtracting what is not in the region changes nothing.
void ValidateArea(Window& w, const Region& area, bool includeChildren) {
  w.update.Subtract(area);
  if (!includeChildren) return;
  for (HWND child : w.children) {
    Window* c = FindWindow(child);
    if (!c) continue;
    Region part = area;
    part.Offset(-c->x, -c->y);
    ValidateArea(*c, part, true);
  }
}

void PaintNow(Window& w) {
  HWND hwnd = w.handle;
  if (!w.update.Empty() && IsShowing(w)) WinSendMsg(hwnd, WM_PAINT, nullptr, nullptr);
  // The window procedure may have destroyed the window during WM_PAINT, so it is looked up again
  // by its handle before its children are read.
  Window* self = FindWindow(hwnd);
  if (!self) return;
  // A copy, because painting a child can create or destroy windows and so change the list during
  // the loop; the handles are looked up one by one for the same reason.
  std::vector<HWND> children = self->children;
  for (HWND child : children)
    if (Window* c = FindWindow(child)) PaintNow(*c);
}

}  // namespace win

namespace {

// WinInvalidateRect takes the children along when asked, and always when
// the window does not clip its children.
bool TakesChildren(const win::Window& w, BOOL fIncludeChildren) {
  return fIncludeChildren || !(w.style & WS_CLIPCHILDREN);
}

win::Region AreaOf(const win::Window& w, const RECTL* prcl) {
  return win::Region(prcl ? *prcl : RECTL{0, 0, w.cx, w.cy});
}

}  // namespace

BOOL WinInvalidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren) {
  if (hwnd == HWND_DESKTOP) {
    for (HWND top : win::System().topLevels)
      if (win::Window* w = win::FindWindow(top)) win::InvalidateWhole(*w, TRUE);
    return TRUE;
  }
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  // What a window shows anew (a highlight, a check mark, a caret) it may
  // tell a screen reader too.
  win::AccessibleChanged(hwnd);
  win::InvalidateArea(*w, AreaOf(*w, prcl), TakesChildren(*w, fIncludeChildren));
  return TRUE;
}

BOOL WinValidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  win::ValidateArea(*w, AreaOf(*w, prcl), TakesChildren(*w, fIncludeChildren));
  return TRUE;
}

BOOL WinQueryUpdateRect(HWND hwnd, PRECTL prcl) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  if (prcl) *prcl = w->update.Bounds();
  return w->update.Empty() ? FALSE : TRUE;
}

BOOL WinUpdateWindow(HWND hwnd) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  win::PaintNow(*w);
  return TRUE;
}

HPS WinGetPS(HWND hwnd) {
  if (!win::FindWindow(hwnd)) return NULLHANDLE;
  return gpi::CreatePsForWindow(hwnd, NULLHANDLE, true);
}

BOOL WinReleasePS(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  // Only a PS marked as cached, as WinGetPS makes them, is destroyed here; for others the call
  // fails and leaves them alone.
  if (!ps || !ps->cached) return FALSE;
  gpi::DestroyPs(hps);
  return TRUE;
}

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return NULLHANDLE;
  // Created as cached, so that WinEndPaint destroys it; a PS passed in without that mark outlives
  // the paint.
  if (hps == NULLHANDLE) hps = gpi::CreatePsForWindow(hwnd, NULLHANDLE, true);
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return NULLHANDLE;
  // A PS of another window paints this one for the time of the paint.
  win::Region region = w->update;
  // An area added while the window was larger is cut to its present size.
  region.Intersect(RECTL{0, 0, w->cx, w->cy});
  // Cleared at the start, not in WinEndPaint, so that areas invalidated during the paint stay for
  // the next WM_PAINT. A window that never gets its region cleared is found by TakePaint again and
  // again.
  w->update.Clear();
  ps->painting = true;
  // Saved before the next line overwrites it; WinEndPaint puts it back.
  ps->windowBeforePaint = ps->window;
  ps->window = hwnd;
  ps->paintClip = region.Rects();
  if (prclPaint) *prclPaint = region.Bounds();
  return hps;
}

BOOL WinEndPaint(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !ps->painting) return FALSE;
  // Comes before the resets below, while the PS still has the painted window and its clip.
  gpi::PresentPainted(*ps);
  ps->painting = false;
  ps->paintClip.clear();
  ps->window = ps->windowBeforePaint;
  // Comes last, since ps must not be used once the PS is destroyed.
  if (ps->cached) gpi::DestroyPs(hps);
  return TRUE;
}

// With updates disabled the window and its descendants draw nothing and
// get no WM_PAINT; enabling again repaints them whole.
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  bool wasDisabled = w->updateDisabled;
  w->updateDisabled = !fEnable;
  // Only the change from disabled to enabled repaints; enabling a window twice adds nothing to its
  // update region.
  if (fEnable && wasDisabled) win::InvalidateWhole(*w, true);
  return TRUE;
}
