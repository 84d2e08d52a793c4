// WinScrollWindow: moves the pixels inside the scroll rectangle (cut to the
// clip rectangle and to what can be seen), moves the pending update region
// with them, and reports (and with SW_INVALIDATERGN invalidates) what the
// move uncovered.
#include <cstring>
#include <utility>

#include "platform/gpi/draw_target.h"
#include "platform/win/geometry.h"
#include "platform/win/painting.h"
#include "platform/win/window_surface.h"
#include "platform/win/window_system.h"

namespace {

// Copies the pixels of every `dest` rectangle (window coordinates) from
// (dx, dy) away.  The sources are read into a buffer first, so rectangles
// of the destination never overwrite sources of another.
// One rectangle moves in place, row by row in the order that reads each
// source row before it is overwritten.
void MoveInPlace(gpi::DrawTarget& t, const RECTL& dest, int sdx, int sdy) {
  display::Surface& s = *t.surface;
  display::Box to = t.ToSurface(dest).Intersect(s.Bounds());
  display::Box from{to.left - sdx, to.top - sdy, to.right - sdx, to.bottom - sdy};
  from = from.Intersect(s.Bounds());
  to = {from.left + sdx, from.top + sdy, from.right + sdx, from.bottom + sdy};
  if (to.Empty()) return;
  size_t bytes = static_cast<size_t>(to.Width()) * sizeof(display::Pixel);
  auto moveRow = [&](int y) {
    std::memmove(s.Span(y, to.left, to.right) + to.left, std::as_const(s).Row(y - sdy) + from.left, bytes);
  };
  if (sdy > 0)
    for (int y = to.bottom - 1; y >= to.top; --y) moveRow(y);
  else
    for (int y = to.top; y < to.bottom; ++y) moveRow(y);
  t.Touch(to);
}

void CopyShifted(gpi::DrawTarget& t, const win::Region& dest, LONG dx, LONG dy) {
  display::Surface& s = *t.surface;
  int sdx = static_cast<int>(dx), sdy = static_cast<int>(-dy);  // surface rows count downward
  if (dest.Rects().size() == 1) {
    MoveInPlace(t, dest.Rects().front(), sdx, sdy);
    return;
  }
  display::Box from = t.ToSurface(win::RectOffset(dest.Bounds(), -dx, -dy)).Intersect(s.Bounds());
  if (from.Empty()) return;
  std::vector<display::Pixel> copy(static_cast<size_t>(from.Width()) * from.Height());
  for (int y = from.top; y < from.bottom; ++y)
    std::copy(std::as_const(s).Row(y) + from.left, std::as_const(s).Row(y) + from.right, copy.begin() + static_cast<long>(y - from.top) * from.Width());
  display::Box reachable{from.left + sdx, from.top + sdy, from.right + sdx, from.bottom + sdy};
  for (const RECTL& r : dest.Rects()) {
    display::Box to = t.ToSurface(r).Intersect(reachable);
    if (to.Empty()) continue;
    for (int y = to.top; y < to.bottom; ++y) {
      const display::Pixel* src = copy.data() + static_cast<long>(y - sdy - from.top) * from.Width() + (to.left - sdx - from.left);
      std::copy(src, src + to.Width(), s.Span(y, to.left, to.right) + to.left);
    }
    t.Touch(to);
  }
}

}  // namespace

SHORT WinScrollWindow(HWND hwnd, SHORT dx, SHORT dy, PRECTL prclScroll, PRECTL prclClip, HRGN, PRECTL prclUpdate,
                      USHORT fs) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return RGN_ERROR;
  RECTL whole{0, 0, w->cx, w->cy};
  RECTL area = win::RectIntersect(prclScroll ? *prclScroll : whole, whole);
  if (prclClip) area = win::RectIntersect(area, *prclClip);

  // Pixels are good sources only where the window can be seen; they land
  // only where it can be seen.
  win::Region visible = win::VisibleInWindow(*w);
  win::Region sources(area);
  sources.Intersect(visible);
  win::Region landed = sources;
  landed.Offset(dx, dy);
  landed.Intersect(area);
  landed.Intersect(visible);

  gpi::DrawTarget target;
  if (!landed.Empty() && win::WindowDrawTarget(*w, nullptr, target)) {
    CopyShifted(target, landed, dx, dy);
    win::PresentWindow(*w, target.touched);
  }

  // The pending update region inside the area moves with the pixels.
  win::Region pendingInside = w->update;
  pendingInside.Intersect(area);
  w->update.Subtract(area);
  pendingInside.Offset(dx, dy);
  pendingInside.Intersect(area);
  w->update.Add(pendingInside);

  win::Region uncovered(area);
  uncovered.Subtract(landed);
  uncovered.Intersect(visible);
  if (fs & SW_INVALIDATERGN) win::InvalidateArea(*w, uncovered, false);
  if (fs & SW_SCROLLCHILDREN) {
    for (HWND child : w->children)
      if (win::Window* c = win::FindWindow(child))
        if (!win::RectEmpty(win::RectIntersect(RECTL{c->x, c->y, c->x + c->cx, c->y + c->cy}, area)))
          WinSetWindowPos(child, NULLHANDLE, static_cast<SHORT>(c->x + dx), static_cast<SHORT>(c->y + dy), 0, 0,
                          SWP_MOVE);
  }
  if (prclUpdate) *prclUpdate = uncovered.Bounds();
  return uncovered.Complexity();
}
