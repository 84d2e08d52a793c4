/*
 * Blends one colour into a window through a mask, clip box by clip box, between acquiring the draw
 * target and FinishDrawing.
 */
#include "platform/gpi/coverage_mask.h"

#include "platform/gpi/blend.h"
#include "platform/gpi/presentation_space.h"

namespace gpi {

bool DrawCoverageMask(HPS hps, LONG x, LONG yBottom, const CoverageMask& mask, display::Pixel color) {
  PresentationSpace* ps = LookupPs(hps);
  if (ps == nullptr) return false;
  DrawTarget& target = ps->scratchTarget;
  if (!AcquireDrawTarget(hps, target)) return false;
  const display::Box box = target.ToSurface({x, yBottom, x + mask.width, yBottom + mask.height});
  for (const display::Box& clip : target.clip) {
    const display::Box part = box.Intersect(clip);
    if (part.Empty()) continue;
    for (int y = part.top; y < part.bottom; ++y) {
      display::Pixel* row = target.surface->Span(y, part.left, part.right);
      // Counted from the whole box, not the clipped part: with a mask 16 wide and 3 rows cut off
      // the top, reading starts at byte 48. The mask must hold width x height bytes.
      const uint8_t* cover = &mask.coverage[static_cast<size_t>(y - box.top) * static_cast<size_t>(mask.width)];
      for (int sx = part.left; sx < part.right; ++sx) {
        const unsigned c = cover[sx - box.left];
        if (c != 0) row[sx] = Blend(row[sx], color, c);
      }
    }
    target.Touch(part);
  }
  FinishDrawing(hps, target);
  return true;
}

}  // namespace gpi
