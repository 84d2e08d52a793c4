/*
 * Changes the place, size, stacking and visibility of windows and keeps their pixels in step.
 * WinSetWindowPos, and through it WinShowWindow and WinSetMultWindowPos, leads to
 * SetWindowPosition, which hides, moves or sizes, restacks, shows and activates in that order. The
 * shared state is Window::drawn, the surface box where a window's pixels were last recorded, empty
 * when it has none; comparing it with SurfaceBoxOf tells whether pixels can be kept, copied or
 * must be painted again. Messages sent on the way may destroy the window, so its handle is looked
 * up again before the work goes on.
 */
#include "platform/win/layout.h"
#include "platform/win/accessible_windows.h"

#include <algorithm>
#include <utility>

#include "platform/win/focus.h"
#include "platform/win/geometry.h"
#include "platform/win/host_windows.h"
#include "platform/win/painting.h"
#include "platform/win/window_system.h"

namespace win {

namespace {

// Visits a parent before its children and skips handles that no longer name a window. The child
// lists are walked in place, so `f` must not create, destroy or restack windows.
template <typename F>
void ForEachDescendant(Window& w, F f) {
  for (HWND child : w.children)
    if (Window* c = FindWindow(child)) {
      f(*c);
      ForEachDescendant(*c, f);
    }
}

bool Contains(const display::Box& outer, const display::Box& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

display::Box Offset(const display::Box& b, int dx, int dy) {
  return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

// Records where the window and its shown descendants now have their pixels.
void MarkDrawn(Window& w) {
  // A window that is not showing gets the empty box, so a later move finds no pixels to keep and
  // invalidates it instead.
  w.drawn = IsShowing(w) ? SurfaceBoxOf(w) : display::Box{};
  ForEachDescendant(w, [](Window& d) { d.drawn = IsShowing(d) ? SurfaceBoxOf(d) : display::Box{}; });
}

// A surface area in the window's own coordinates.
Region SurfaceToWindow(const Window& w, const display::Box& box) {
  Window* top = TopLevelOf(w);
  if (!top) return Region();
  // The origin and the top-level height are the present ones. An old surface box passed in after a
  // move therefore comes out in the window's new coordinates, which is what the callers need for
  // invalidation.
  POINTL o = OriginInTop(w);
  return Region(RectOffset(SurfaceToTop(box, top->cy), -o.x, -o.y));
}

// Moves the pixels of `src` by (dx, dy) on the surface, writing only where
// `clip` (surface boxes) allows.
void MovePixels(Window& top, const display::Box& src, int dx, int dy, const Region& clipInTop) {
  display::Surface& s = top.host->Pixels();
  display::Box from = src.Intersect(s.Bounds());
  if (from.Empty()) return;
  // The source is copied out whole first, because source and destination may overlap and writing
  // in place could overwrite rows still to be read.
  std::vector<display::Pixel> copy(static_cast<size_t>(from.Width()) * from.Height());
  for (int y = from.top; y < from.bottom; ++y)
    std::copy(std::as_const(s).Row(y) + from.left, std::as_const(s).Row(y) + from.right,
              copy.begin() + static_cast<long>(y - from.top) * from.Width());
  display::Box to = Offset(from, dx, dy);
  display::Box presented;
  for (const RECTL& r : clipInTop.Rects()) {
    display::Box part = TopToSurface(r, top.cy).Intersect(to).Intersect(s.Bounds());
    if (part.Empty()) continue;
    for (int y = part.top; y < part.bottom; ++y) {
      // This goes back from a destination row to its row in the copy: with from.top 10 and dy 5,
      // surface row 20 came from row 15, which is row 5 of the copy.
      const display::Pixel* row = copy.data() + static_cast<long>(y - dy - from.top) * from.Width();
      std::copy(row + (part.left - dx - from.left), row + (part.right - dx - from.left), s.Span(y, part.left, part.right) + part.left);
    }
    presented = presented.Union(part);
  }
  if (!presented.Empty()) top.host->Present(presented);
}

// After a layout change: every shown descendant whose pixels are not where
// it now lies is invalidated whole.
void RepairDescendants(Window& w) {
  for (HWND child : w.children) {
    Window* d = FindWindow(child);
    if (!d) continue;
    if (!IsShowing(*d)) {
      MarkDrawn(*d);
      continue;
    }
    if (d->drawn != SurfaceBoxOf(*d)) {
      // The whole subtree is invalidated and recorded here, so there is no need to go deeper; only
      // a child already in its right place has its own children checked.
      InvalidateWhole(*d, true);
      MarkDrawn(*d);
    } else {
      RepairDescendants(*d);
    }
  }
}

// What a shown window no longer covers in its parent, after it moved from
// `oldBox` to `newBox`, is repainted there (siblings included).
void ExposeInParent(Window& w, const display::Box& oldBox, const display::Box& newBox) {
  Window* parent = FindWindow(w.parent);
  if (!parent || oldBox.Empty()) return;
  Region exposed = SurfaceToWindow(*parent, oldBox);
  // A window 100 wide that moves 10 to the right leaves a strip 10 wide at its old left edge. With
  // an empty new box the whole old place is exposed.
  if (!newBox.Empty()) exposed.Subtract(SurfaceToWindow(*parent, newBox).Bounds());
  if (!exposed.Empty()) InvalidateArea(*parent, exposed, true);
}

// How a window's old pixels carry over to a new size. The default keeps the bottom-left corner,
// the origin of window coordinates, and holds when the size is unchanged or the window answers 0.
struct Alignment {
  bool redraw = false;
  USHORT flags = CVR_ALIGNLEFT | CVR_ALIGNBOTTOM;
};

// Must run before the new geometry is stored, since the old rectangle is read from the window. A
// class with CS_SIZEREDRAW is not asked: nothing of it is kept. The window procedure may destroy
// the window while answering, so the caller checks the handle afterwards.
Alignment AskAlignment(Window& w, LONG nx, LONG ny, LONG ncx, LONG ncy) {
  Alignment a;
  if (w.cls && (w.cls->style & CS_SIZEREDRAW)) {
    a.redraw = true;
    return a;
  }
  RECTL rects[2] = {{w.x, w.y, w.x + w.cx, w.y + w.cy}, {nx, ny, nx + ncx, ny + ncy}};
  // SWP holds cy before cx and y before x, hence the reversed order.
  SWP swp{SWP_SIZE | SWP_MOVE, static_cast<SHORT>(ncy), static_cast<SHORT>(ncx), static_cast<SHORT>(ny),
          static_cast<SHORT>(nx), NULLHANDLE, w.handle};
  USHORT answer = SHORT1FROMMR(WinSendMsg(w.handle, WM_CALCVALIDRECTS, MPFROMP(rects), MPFROMP(&swp)));
  if (answer & CVR_REDRAW) a.redraw = true;
  else if (answer) a.flags = answer;
  return a;
}

// A top-level window's host keeps the surface's pixels anchored at the
// top-left corner; only the strips a larger size uncovers are invalid.
void ResizeTopLevel(Window& w, LONG ocx, LONG ocy, const Alignment& a, bool fromHost, bool moved) {
  if (!w.host) return;
  const HostSize size = HostSizeOf(w);
  // A size or place that came from the host is not sent back to it; only the surface and the
  // update region follow.
  if (!fromHost) {
    if (ocx != w.cx || ocy != w.cy) w.host->SetSize(size.width, size.height);
    if (moved) {
      int hx, hy;
      HostPosition(w, hx, hy);
      w.host->SetPosition(hx, hy);
    }
  }
  if (w.host->Pixels().Width() != size.width || w.host->Pixels().Height() != size.height)
    w.host->Pixels().ResizeKeeping(size.width, size.height);
  // The pending update region stays with the pixels: window y counts from
  // the bottom edge, which moved by the change of height.
  w.update.Offset(0, w.cy - ocy);
  w.update.Intersect(RECTL{0, 0, w.cx, w.cy});
  if (!IsShowing(w)) return;
  if (a.redraw) {
    InvalidateWhole(w, false);
  } else {
    // Growing from 200 x 100 to 250 x 130 keeps the top-left 200 x 100 pixels, which now lie at y
    // 30 to 130 in the window. Fresh are the 50 columns on the right and the 30 rows at the
    // bottom.
    display::Box kept{0, 0, std::min(ocx, w.cx), std::min(ocy, w.cy)};
    Region fresh(RECTL{0, 0, w.cx, w.cy});
    fresh.Subtract(SurfaceToWindow(w, kept).Bounds());
    // The children's pixels all lie in the kept part.  Their window
    // coordinates still count from the old bottom edge, so the strip is not
    // handed down to them: a child that the new size moves or resizes repairs
    // itself when it is placed, or afterwards in RepairDescendants.
    InvalidateArea(w, fresh, false);
  }
  w.drawn = SurfaceBoxOf(w);
}

// A child window keeps the part of its pixels that the alignment says stay
// valid, moved with it on the surface; the rest of it is invalidated.
void MoveChildPixels(Window& w, const display::Box& oldBox, LONG ocx, LONG ocy, const Alignment& a) {
  Window* top = TopLevelOf(w);
  display::Box newBox = SurfaceBoxOf(w);
  if (a.redraw || !top || !top->host) {
    InvalidateWhole(w, false);
  } else {
    // No more than the smaller of the two sizes can be kept. Going from 100 to 80 wide with
    // CVR_ALIGNRIGHT, the source starts 20 pixels in from the old left edge, so the right edges
    // match.
    int keepW = std::min(ocx, w.cx), keepH = std::min(ocy, w.cy);
    bool right = (a.flags & CVR_ALIGNRIGHT) != 0, topAligned = (a.flags & CVR_ALIGNTOP) != 0;
    display::Box src{right ? oldBox.right - keepW : oldBox.left, topAligned ? oldBox.top : oldBox.bottom - keepH, 0, 0};
    src.right = src.left + keepW;
    src.bottom = src.top + keepH;
    display::Box dst{right ? newBox.right - keepW : newBox.left, topAligned ? newBox.top : newBox.bottom - keepH, 0, 0};
    dst.right = dst.left + keepW;
    dst.bottom = dst.top + keepH;
    int dx = dst.left - src.left, dy = dst.top - src.top;
    // Only pixels still on the surface can be kept (a host resize may have
    // cut the old place off).
    src = src.Intersect(top->host->Pixels().Bounds());
    if (src.Empty()) src = {};
    dst = src.Empty() ? display::Box{} : Offset(src, dx, dy);
    // The clip leaves the children's parts in, as their pixels travel with the window, but cuts
    // out siblings above it, whose pixels must not be overwritten.
    if ((dx || dy) && !src.Empty()) MovePixels(*top, src, dx, dy, VisibleInTop(w, false));
    // Descendants whose pixels rode along are where the copy put them.
    ForEachDescendant(w, [&](Window& d) {
      // A descendant only partly inside the copied area is marked as having no pixels, so
      // RepairDescendants later invalidates it whole.
      d.drawn = (!d.drawn.Empty() && Contains(src, d.drawn)) ? Offset(d.drawn, dx, dy) : display::Box{};
    });
    // The pending update region moves with the kept pixels.
    Region oldKept = SurfaceToWindow(w, dst);  // in new window coordinates
    LONG wdx = (dst.left - newBox.left) - (src.left - oldBox.left);
    // Window y counts from the bottom, so the shift compares distances to the bottom edges. A
    // window growing from 50 to 70 high with CVR_ALIGNTOP has its kept pixels 20 above the new
    // bottom, and the update region moves up by 20.
    LONG wdy = (newBox.bottom - dst.bottom) - (oldBox.bottom - src.bottom);
    w.update.Offset(wdx, wdy);
    w.update.Intersect(RECTL{0, 0, w.cx, w.cy});
    Region fresh(RECTL{0, 0, w.cx, w.cy});
    if (!dst.Empty()) fresh.Subtract(oldKept.Bounds());
    InvalidateArea(w, fresh, true);
  }
  ExposeInParent(w, oldBox, newBox);
  w.drawn = newBox;
}

// Asks for the alignment, stores the new geometry, moves or invalidates pixels, then tells the
// window. The fields must be set before the pixel work, because SurfaceBoxOf and IsShowing read
// the current state, while the old size and box are passed along separately.
void ChangeGeometry(Window& w, LONG nx, LONG ny, LONG ncx, LONG ncy, bool fromHost) {
  HWND hwnd = w.handle;
  LONG ocx = w.cx, ocy = w.cy;
  bool sizeChanged = ncx != w.cx || ncy != w.cy;
  bool moved = nx != w.x || ny != w.y;
  Alignment a;
  if (sizeChanged) {
    a = AskAlignment(w, nx, ny, ncx, ncy);
    if (!FindWindow(hwnd)) return;
  }
  display::Box oldBox = w.drawn;
  w.x = nx;
  w.y = ny;
  w.cx = ncx;
  w.cy = ncy;
  if (w.TopLevel()) {
    ResizeTopLevel(w, ocx, ocy, a, fromHost, moved);
  } else if (!oldBox.Empty() && IsShowing(w)) {
    MoveChildPixels(w, oldBox, ocx, ocy, a);
  } else if (IsShowing(w)) {
    InvalidateWhole(w, true);
    MarkDrawn(w);
  }
  // The first parameter carries the old size, the second the new one. The geometry is already
  // stored, so a handler can lay out its children against it.
  if (sizeChanged)
    WinSendMsg(hwnd, WM_SIZE, MPFROM2SHORT(static_cast<USHORT>(ocx), static_cast<USHORT>(ocy)),
               MPFROM2SHORT(static_cast<USHORT>(ncx), static_cast<USHORT>(ncy)));
  Window* still = FindWindow(hwnd);
  if (!still) return;
  if (moved && still->cls && (still->cls->style & CS_MOVENOTIFY))
    WinSendMsg(hwnd, WM_MOVE, nullptr, nullptr);
  // This comes last so that children already placed by the WM_SIZE handler are found in order, and
  // only those left with pixels in the wrong place are repainted.
  if ((still = FindWindow(hwnd))) RepairDescendants(*still);
}

void ShowNow(Window& w) {
  // The style bit comes first because IsShowing tests it. Under a hidden ancestor the window only
  // gets the bit and WM_SHOW; its pixels are dealt with when that ancestor is shown.
  w.style |= WS_VISIBLE;
  if (w.TopLevel() && w.host) w.host->Show(true);
  if (IsShowing(w)) {
    MarkDrawn(w);
    InvalidateWhole(w, true);
  }
  WinSendMsg(w.handle, WM_SHOW, MPFROMSHORT(TRUE), nullptr);
}

void HideNow(Window& w) {
  w.style &= ~WS_VISIBLE;
  if (w.TopLevel() && w.host) w.host->Show(false);
  // Uncover needs the box recorded while the window was still shown, and clears it; the parent
  // then repaints that place without this window.
  Uncover(w);
  FocusLeaving(w);
  WinSendMsg(w.handle, WM_SHOW, MPFROMSHORT(FALSE), nullptr);
}

void Restack(Window& w, HWND behind) {
  if (behind != HWND_TOP && behind != HWND_BOTTOM && !FindWindow(behind)) return;
  // Taking the window out first prevents a second entry in the list. It also means that a window
  // placed behind itself is no longer found there and goes to the top.
  RemoveFromZOrder(w);
  InsertInZOrder(w, behind);
  if (w.TopLevel()) {
    // Only a window that reached the front is raised on the host; other changes among top-level
    // windows alter just the list.
    if (w.host && !System().topLevels.empty() && System().topLevels.front() == w.handle) w.host->Raise();
    return;
  }
  // Siblings above and below have changed: repaint the whole place.
  if (Window* parent = FindWindow(w.parent); parent && IsShowing(w)) {
    InvalidateArea(*parent, Region(RECTL{w.x, w.y, w.x + w.cx, w.y + w.cy}), true);
  }
}

}  // namespace

display::Box SurfaceBoxOf(const Window& w) {
  Window* top = TopLevelOf(w);
  if (!top) return {};
  return TopToSurface(RectInTop(w), top->cy);
}

void Uncover(Window& w) {
  if (!w.TopLevel()) ExposeInParent(w, w.drawn, {});
  w.drawn = {};
  ForEachDescendant(w, [](Window& d) { d.drawn = {}; });
}

// The front of the list is the top of the stack. With A, B, C and `behind` B, the result is A, B,
// w, C; a `behind` that is not in this list puts the window on top. The window must not be in the
// list already.
void InsertInZOrder(Window& w, HWND behind) {
  std::vector<HWND>* list = nullptr;
  if (w.TopLevel()) list = &System().topLevels;
  else if (Window* parent = FindWindow(w.parent)) list = &parent->children;
  if (!list) return;
  auto pos = list->begin();
  if (behind == HWND_BOTTOM) pos = list->end();
  else if (behind != HWND_TOP) {
    auto it = std::find(list->begin(), list->end(), behind);
    pos = it == list->end() ? list->begin() : it + 1;
  }
  list->insert(pos, w.handle);
}

void RemoveFromZOrder(Window& w) {
  std::vector<HWND>* list = nullptr;
  if (w.TopLevel()) list = &System().topLevels;
  else if (Window* parent = FindWindow(w.parent)) list = &parent->children;
  if (list) std::erase(*list, w.handle);
}

// False means that the window was destroyed by one of the messages sent here; a call that changes
// nothing still returns true. A change coming from the host skips both WM_ADJUSTWINDOWPOS and the
// fit to the work area, so the host's own placement stands.
bool SetWindowPosition(Window& w, HWND behind, LONG x, LONG y, LONG cx, LONG cy, USHORT fs, bool fromHost) {
  HWND hwnd = w.handle;
  if ((fs & (SWP_SIZE | SWP_MOVE)) && !(fs & SWP_NOADJUST) && !fromHost) {
    SWP swp{fs, static_cast<SHORT>(cy), static_cast<SHORT>(cx), static_cast<SHORT>(y), static_cast<SHORT>(x),
            behind, hwnd};
    WinSendMsg(hwnd, WM_ADJUSTWINDOWPOS, MPFROMP(&swp), nullptr);
    if (!FindWindow(hwnd)) return false;
    // The window may have rewritten the flags as well as the numbers, so everything below works
    // from its answer; only `behind` stays as the caller gave it.
    fs = swp.fs;
    x = swp.x;
    y = swp.y;
    cx = swp.cx;
    cy = swp.cy;
  }
  // Hiding comes before the geometry change and showing after it, so a window is neither painted
  // at a place it is leaving nor shown at its old one.
  if ((fs & SWP_HIDE) && w.Visible()) {
    HideNow(w);
    AccessibleChildrenChanged(w.parent);
  }
  if (!FindWindow(hwnd)) return false;
  LONG nx = (fs & SWP_MOVE) ? x : w.x;
  LONG ny = (fs & SWP_MOVE) ? y : w.y;
  LONG ncx = (fs & SWP_SIZE) ? std::max<LONG>(cx, 0) : w.cx;
  LONG ncy = (fs & SWP_SIZE) ? std::max<LONG>(cy, 0) : w.cy;
  if ((fs & (SWP_SIZE | SWP_MOVE)) && !fromHost) KeepFrameOnWorkArea(w, nx, ny, ncx, ncy);
  if (nx != w.x || ny != w.y || ncx != w.cx || ncy != w.cy) ChangeGeometry(w, nx, ny, ncx, ncy, fromHost);
  if (!FindWindow(hwnd)) return false;
  if (fs & SWP_ZORDER) Restack(w, behind);
  if ((fs & SWP_SHOW) && !w.Visible()) {
    ShowNow(w);
    AccessibleChildrenChanged(w.parent);
  }
  if (!FindWindow(hwnd)) return false;
  if (fs & SWP_ACTIVATE) WinSetActiveWindow(HWND_DESKTOP, hwnd);
  return true;
}

}  // namespace win

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  return win::SetWindowPosition(*w, hwndInsertBehind, x, y, cx, cy, fs, false) ? TRUE : FALSE;
}

BOOL WinSetMultWindowPos(HAB, PSWP pswp, USHORT cswp) {
  if (pswp == nullptr) return FALSE;
  BOOL all = TRUE;
  // One failure does not stop the rest: the remaining windows are still placed, and the result is
  // FALSE.
  for (USHORT i = 0; i < cswp; ++i) {
    const SWP& s = pswp[i];
    if (!WinSetWindowPos(s.hwnd, s.hwndInsertBehind, s.x, s.y, s.cx, s.cy, s.fs)) all = FALSE;
  }
  return all;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
  // The zero place and size are not used, as neither SWP_MOVE nor SWP_SIZE is set.
  return WinSetWindowPos(hwnd, NULLHANDLE, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE);
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp) {
  if (hwnd == HWND_DESKTOP && pswp) {
    RECTL screen;
    WinQueryWindowRect(HWND_DESKTOP, &screen);
    *pswp = SWP{0, static_cast<SHORT>(screen.yTop), static_cast<SHORT>(screen.xRight), 0, 0, NULLHANDLE, hwnd};
    return TRUE;
  }
  win::Window* w = win::FindWindow(hwnd);
  if (!w || !pswp) return FALSE;
  USHORT fs = 0;
  if (w->style & WS_MINIMIZED) fs |= SWP_MINIMIZE;
  if (w->style & WS_MAXIMIZED) fs |= SWP_MAXIMIZE;
  *pswp = SWP{fs, static_cast<SHORT>(w->cy), static_cast<SHORT>(w->cx), static_cast<SHORT>(w->y),
              static_cast<SHORT>(w->x), NULLHANDLE, hwnd};
  return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl) {
  if (!prcl) return FALSE;
  if (hwnd == HWND_DESKTOP) {
    display::ScreenInfo screen;
    if (display::Display* d = display::CurrentDisplay()) screen = d->Screen();
    *prcl = RECTL{0, 0, screen.width, screen.height};
    return TRUE;
  }
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  *prcl = RECTL{0, 0, w->cx, w->cy};
  return TRUE;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, SHORT cwpt) {
  auto originOf = [](HWND h, POINTL& o) {
    if (h == HWND_DESKTOP || h == NULLHANDLE) {
      o = {0, 0};
      return true;
    }
    win::Window* w = win::FindWindow(h);
    if (!w) return false;
    o = win::OriginOnScreen(*w);
    return true;
  };
  POINTL from, to;
  // Both origins are resolved before any point changes, so a failed call leaves the array as it
  // was.
  if (!prgptl || !originOf(hwndFrom, from) || !originOf(hwndTo, to)) return FALSE;
  for (SHORT i = 0; i < cwpt; ++i) {
    // From a window at screen (100, 50) to one at (30, 20), the point (5, 5) becomes (75, 35).
    prgptl[i].x += from.x - to.x;
    prgptl[i].y += from.y - to.y;
  }
  return TRUE;
}
