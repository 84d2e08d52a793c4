/*
 * Answers where windows are and how much of them shows, from their parent links, places and sizes.
 * Positions are summed up the parent chain; a visible area starts as the window's rectangle and is
 * cut down by children, siblings and ancestors. Relatives are looked up by handle, and a chain
 * that breaks before a top-level window gives an empty visible area. SetSeeThrough changes the
 * stacking that the visible areas and the point search both follow.
 */
#include "platform/win/geometry.h"

#include <algorithm>

#include "platform/win/window_system.h"

namespace win {

Window* TopLevelOf(const Window& w) {
  const Window* cur = &w;
  while (cur && !cur->TopLevel()) cur = FindWindow(cur->parent);
  return const_cast<Window*>(cur);
}

// The top-level window's own x and y are left out, as they place it on the screen; a top-level
// window therefore gives (0, 0).
POINTL OriginInTop(const Window& w) {
  POINTL p{0, 0};
  const Window* cur = &w;
  while (cur && !cur->TopLevel()) {
    p.x += cur->x;
    p.y += cur->y;
    cur = FindWindow(cur->parent);
  }
  return p;
}

RECTL RectInTop(const Window& w) {
  POINTL o = OriginInTop(w);
  return {o.x, o.y, o.x + w.cx, o.y + w.cy};
}

POINTL OriginOnScreen(const Window& w) {
  POINTL p = OriginInTop(w);
  if (Window* top = TopLevelOf(w)) {
    p.x += top->x;
    p.y += top->y;
  }
  return p;
}

bool IsShowing(const Window& w) {
  const Window* cur = &w;
  while (cur) {
    if (!cur->Visible() || cur->updateDisabled || cur->destroying) return false;
    if (cur->TopLevel()) return cur->host != nullptr;
    cur = FindWindow(cur->parent);
  }
  return false;
}

namespace {

// Cuts away the visible siblings that lie above `w`.  See-through windows
// stack below all the others, and among themselves in reverse z-order (a
// group box made before the labels inside it lies under them).
void SubtractSiblingsAbove(const Window& w, Region& region) {
  Window* parent = FindWindow(w.parent);
  if (!parent) return;
  bool before = true;  // sib comes before w in z-order
  for (HWND sib : parent->children) {
    if (sib == w.handle) {
      // Children are listed front first, so an ordinary window has nothing above it further on. A
      // see-through one must go on, since ordinary siblings later in the list still lie above it.
      if (!w.seeThrough) break;
      before = false;
      continue;
    }
    Window* s = FindWindow(sib);
    if (!s || !s->Visible()) continue;
    // With children A (see-through), B (ordinary) and C (see-through), A is cut by B and C, C is
    // cut by B alone, and B is cut by neither.
    const bool above = w.seeThrough ? (!s->seeThrough || !before) : !s->seeThrough;
    if (above) region.Subtract(RectInTop(*s));
  }
}

}  // namespace

void SetSeeThrough(HWND hwnd, bool seeThrough) {
  if (Window* w = FindWindow(hwnd)) w->seeThrough = seeThrough;
}

Region VisibleInTop(const Window& w, bool cutChildren) {
  if (!IsShowing(w)) return Region();
  Region region(RectInTop(w));
  if (cutChildren) for (HWND child : w.children) {
    Window* c = FindWindow(child);
    if (c && c->Visible()) region.Subtract(RectInTop(*c));
  }
  const Window* cur = &w;
  while (cur && !cur->TopLevel()) {
    SubtractSiblingsAbove(*cur, region);
    Window* parent = FindWindow(cur->parent);
    if (!parent) return Region();
    region.Intersect(RectInTop(*parent));
    cur = parent;
  }
  return region;
}

Region VisibleInWindow(const Window& w) {
  Region region = VisibleInTop(w);
  POINTL o = OriginInTop(w);
  region.Offset(-o.x, -o.y);
  return region;
}

display::Box TopToSurface(const RECTL& r, LONG topHeight) {
  // Top and bottom trade places: at height 100, yBottom 10 and yTop 30 become top 70 and bottom
  // 90.
  return {r.xLeft, topHeight - r.yTop, r.xRight, topHeight - r.yBottom};
}

RECTL SurfaceToTop(const display::Box& b, LONG topHeight) {
  return {b.left, topHeight - b.bottom, b.right, topHeight - b.top};
}

Window* WindowAtPoint(Window& top, POINTL pt) {
  Window* cur = &top;
  POINTL local = pt;
  for (;;) {
    // In the order they stack: the others in z-order, then see-through
    // children from the bottom up.
    Window* hit = nullptr;
    for (HWND child : cur->children) {
      Window* c = FindWindow(child);
      if (!c || !c->Visible()) continue;
      // The right and top edges lie outside: a child at x 10 with cx 5 covers 10 to 14.
      if (local.x >= c->x && local.x < c->x + c->cx && local.y >= c->y && local.y < c->y + c->cy) {
        // A see-through hit gives way to a later child under the point, so the last see-through
        // one wins unless an ordinary child turns up, which ends the search.
        if (!hit || !c->seeThrough || hit->seeThrough) hit = c;
        if (!hit->seeThrough) break;
      }
    }
    if (!hit) return cur;
    // The point must be relative to the child before that child's own children are searched.
    local.x -= hit->x;
    local.y -= hit->y;
    cur = hit;
  }
}

}  // namespace win
