#include "platform/win/window_surface.h"

#include "platform/win/geometry.h"
#include "platform/win/window_system.h"

namespace win {

bool WindowDrawTarget(const Window& w, const std::vector<RECTL>* paintClip, gpi::DrawTarget& target) {
  Window* top = TopLevelOf(w);
  if (!top || !top->host) return false;
  display::Surface& surface = top->host->Pixels();
  target.surface = &surface;
  POINTL origin = OriginInTop(w);
  LONG topHeight = surface.Height();
  target.originX = origin.x;
  target.originBottom = topHeight - origin.y;
  target.touched = {};
  target.clip.clear();

  Region clip = VisibleInTop(w);
  if (paintClip) {
    Region paint;
    for (const RECTL& r : *paintClip) paint.Add(RectOffset(r, origin.x, origin.y));
    clip.Intersect(paint);
  }
  display::Box bounds = surface.Bounds();
  for (const RECTL& r : clip.Rects()) {
    display::Box b = TopToSurface(r, topHeight).Intersect(bounds);
    if (!b.Empty()) target.clip.push_back(b);
  }
  return true;
}

void PresentWindow(const Window& w, const display::Box& box) {
  if (box.Empty()) return;
  Window* top = TopLevelOf(w);
  if (top && top->host) top->host->Present(box.Intersect(top->host->Pixels().Bounds()));
}

}  // namespace win
