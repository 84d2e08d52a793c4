// GpiCharString, GpiCharStringAt and GpiCharStringPos: character strings
// drawn at the current position, which moves on past the last character.
#include <cstring>

#include "platform/gpi/cell_images.h"
#include "platform/gpi/font_face.h"
#include "platform/gpi/presentation_space.h"
#include "platform/gpi/text_engine.h"
#include "pm/host.h"

namespace {

// Draws at the current position and returns the pen's x after the string;
// the position itself is left to the caller.
LONG DrawAtPosition(HPS hps, gpi::PresentationSpace& ps, const PRECTL rect, ULONG options,
                    LONG count, PCSZ text, const LONG* advances) {
  const LONG x = ps.position.x;
  const LONG baseline = ps.position.y;
  // The presentation space's own target, so its clip list keeps its room
  // from one call to the next.
  gpi::DrawTarget& target = ps.scratchTarget;
  if (!gpi::AcquireDrawTarget(hps, target)) {
    // Nothing to draw into; the position still moves as the text would.
    if (!advances) return x + gpi::MeasureString(ps.fonts, text, count);
    LONG end = x;
    for (LONG i = 0; i < count; ++i) end += advances[i];
    return end;
  }
  LONG end = x;
  bool drawn = false;
  if (rect) {
    const display::Box box = target.ToSurface(*rect);
    if (options & CHS_CLIP) {
      for (auto& clip : target.clip) clip = clip.Intersect(box);
    }
    if (options & CHS_OPAQUE) {
      // Text in cells is written from ready cell images; anything else is
      // drawn over the filled box.
      const display::Pixel back = gpi::CurrentBackColor(ps);
      drawn = gpi::DrawOpaqueCells(target, ps.fonts, x, baseline, text, count, advances, gpi::CurrentColor(ps),
                                   back, box, end);
      if (!drawn) gpi::FillTextBox(target, box, back);
    }
  }
  if (!drawn) end = gpi::DrawString(target, ps.fonts, x, baseline, text, count, advances, gpi::CurrentColor(ps));
  gpi::FinishDrawing(hps, target);
  return end;
}

}  // namespace

LONG GpiCharStringPos(HPS hps, PRECTL prclRect, ULONG flOptions, LONG cchString, PCSZ pchString,
                      PLONG alAdx) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || cchString < 0 || (cchString > 0 && !pchString)) return GPI_ERROR;
  if ((flOptions & CHS_VECTOR) && cchString > 0 && !alAdx) return GPI_ERROR;
  const LONG* advances = (flOptions & CHS_VECTOR) ? alAdx : nullptr;
  LONG end = DrawAtPosition(hps, *ps, prclRect, flOptions, cchString, pchString, advances);
  if (!(flOptions & CHS_LEAVEPOS)) ps->position.x = end;
  return GPI_OK;
}

BOOL GpiQueryCharDefined(HPS hps, ULONG codePoint) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  gpi::FontFace* face = ps != nullptr ? gpi::CurrentFaceOf(ps->fonts) : nullptr;
  return face != nullptr && face->HasGlyph(static_cast<char32_t>(codePoint)) ? TRUE : FALSE;
}

LONG GpiCharString(HPS hps, LONG cchString, PCSZ pchString) {
  return GpiCharStringPos(hps, nullptr, 0, cchString, pchString, nullptr);
}

LONG GpiCharStringAt(HPS hps, PPOINTL pptlStart, LONG cchString, PCSZ pchString) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !pptlStart) return GPI_ERROR;
  ps->position = *pptlStart;
  return GpiCharString(hps, cchString, pchString);
}
