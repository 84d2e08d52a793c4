/*
 * Lets windows draw although only top-level windows have pixels: a child draws into a clipped part
 * of its top-level window's host surface. WindowDrawTarget works out that part, and PresentWindow
 * puts a changed box on the screen. Gpi reaches both by window handle through the installed port,
 * where a dead handle gives false or does nothing.
 */
#include "platform/win/window_surface.h"

#include "platform/gpi/window_port.h"
#include "platform/win/geometry.h"
#include "platform/win/window_dc.h"
#include "platform/win/window_system.h"

namespace win {

bool WindowDrawTarget(const Window& w, const std::vector<RECTL>* paintClip, gpi::DrawTarget& target) {
  Window* top = TopLevelOf(w);
  if (!top || !top->host) return false;
  display::Surface& surface = top->host->Pixels();
  target.surface = &surface;
  POINTL origin = OriginInTop(w);
  // The surface holds the top-level window's top-left part (host_windows.h).
  LONG topHeight = top->cy;
  target.originX = origin.x;
  // Surface rows count downwards, window coordinates upwards: a window whose bottom edge is 30
  // above that of a 200 high top-level window gets 170.
  target.originBottom = topHeight - origin.y;
  target.touched = {};
  target.clip.clear();

  Region clip = VisibleInTop(w);
  if (paintClip) {
    Region paint;
    // The paint rectangles are in window coordinates and must be moved to the top-level window's
    // before they can be intersected with the visible area.
    for (const RECTL& r : *paintClip) paint.Add(RectOffset(r, origin.x, origin.y));
    clip.Intersect(paint);
  }
  display::Box bounds = surface.Bounds();
  for (const RECTL& r : clip.Rects()) {
    display::Box b = TopToSurface(r, topHeight).Intersect(bounds);
    if (!b.Empty()) target.clip.push_back(b);
  }
  // A fully covered window still succeeds, with an empty clip.
  return true;
}

void PresentWindow(const Window& w, const display::Box& box) {
  if (box.Empty()) return;
  Window* top = TopLevelOf(w);
  if (top && top->host) top->host->Present(box.Intersect(top->host->Pixels().Bounds()));
}

namespace {

bool DrawTargetOf(HWND hwnd, const std::vector<RECTL>* paintClip, gpi::DrawTarget& target) {
  const Window* w = FindWindow(hwnd);
  return w != nullptr && WindowDrawTarget(*w, paintClip, target);
}

void PresentOf(HWND hwnd, const display::Box& box) {
  if (const Window* w = FindWindow(hwnd)) PresentWindow(*w, box);
}

}  // namespace

void InstallGpiWindowPort() {
  gpi::WindowPort port;
  port.drawTarget = DrawTargetOf;
  port.present = PresentOf;
  port.windowOfDc = WindowOfDc;
  gpi::InstallWindowPort(port);
}

}  // namespace win
