// WinFillRect and WinInvertRect: drawn at once, clipped to what the
// presentation space may touch (the visible area, or the update region
// while painting).
#include "platform/gpi/presentation_space.h"
#include "platform/gpi/text_engine.h"

namespace {

template <typename F>
BOOL DrawRect(HPS hps, const RECTL* prcl, F perRow) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!prcl || !ps) return FALSE;
  // The presentation space's own target keeps its room between calls.
  gpi::DrawTarget& target = ps->scratchTarget;
  if (!gpi::AcquireDrawTarget(hps, target)) return FALSE;
  display::Box box = target.ToSurface(*prcl);
  for (const display::Box& clip : target.clip) {
    display::Box part = box.Intersect(clip);
    if (part.Empty()) continue;
    for (int y = part.top; y < part.bottom; ++y) perRow(target.surface->Span(y, part.left, part.right) + part.left, part.Width());
    target.Touch(part);
  }
  gpi::FinishDrawing(hps, target);
  return TRUE;
}

}  // namespace

BOOL WinFillRect(HPS hps, PRECTL prcl, COLOR clr) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !prcl) return FALSE;
  gpi::DrawTarget& target = ps->scratchTarget;
  if (!gpi::AcquireDrawTarget(hps, target)) return FALSE;
  gpi::FillTextBox(target, target.ToSurface(*prcl), gpi::ColorToPixel(*ps, clr, true));
  gpi::FinishDrawing(hps, target);
  return TRUE;
}

BOOL WinInvertRect(HPS hps, PRECTL prcl) {
  return DrawRect(hps, prcl, [](display::Pixel* row, int n) {
    for (int i = 0; i < n; ++i) row[i] ^= 0xFFFFFF;
  });
}
