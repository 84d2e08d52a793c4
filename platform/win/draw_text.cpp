// WinDrawText: fits one line of text into a rectangle (gpi::FitTextLine
// gives the rules) and draws it, or with DT_QUERYEXTENT measures it into the
// rectangle.  The result is the count of bytes that form the line, so a
// caller can draw a paragraph line by line.
#include <cstring>
#include <string>
#include <vector>

#include "platform/gpi/presentation_space.h"
#include "platform/gpi/text_engine.h"
#include "pm/win.h"

namespace {

struct Placement {
  LONG x = 0;
  LONG baseline = 0;
};

Placement Place(const RECTL& r, const FONTMETRICS& m, LONG width, USHORT flags) {
  Placement p;
  if (flags & DT_CENTER)
    p.x = r.xLeft + (r.xRight - r.xLeft - width) / 2;
  else if (flags & DT_RIGHT)
    p.x = r.xRight - width;
  else
    p.x = r.xLeft;
  const LONG height = m.lMaxAscender + m.lMaxDescender;
  // In a rectangle from y 0 to 20 with ascender 12 and descender 4, the height is 16, the margin 2
  // and the baseline 6, so the text spans 2 to 18. DT_VCENTER wins when DT_BOTTOM is set too.
  if (flags & DT_VCENTER)
    p.baseline = r.yBottom + (r.yTop - r.yBottom - height) / 2 + m.lMaxDescender;
  else if (flags & DT_BOTTOM)
    p.baseline = r.yBottom + m.lMaxDescender;
  else
    p.baseline = r.yTop - m.lMaxAscender;
  return p;
}

// Draws the shown characters (mnemonic markers left out) and the rules,
// clipped to the rectangle.
void DrawLine(HPS hps, gpi::PresentationSpace& ps, const RECTL& rect, PCSZ text,
              const gpi::TextLine& line, const Placement& at, const FONTMETRICS& m, COLOR fore,
              COLOR back, USHORT flags) {
  gpi::DrawTarget target;
  if (!gpi::AcquireDrawTarget(hps, target)) return;
  const display::Box box = target.ToSurface(rect);
  // Narrowed before anything is drawn, because a centred or right-aligned line wider than the
  // rectangle starts left of it.
  for (auto& clip : target.clip) clip = clip.Intersect(box);
  const bool textAttrs = (flags & DT_TEXTATTRS) != 0;
  const display::Pixel ink = textAttrs ? gpi::CurrentColor(ps) : gpi::ColorToPixel(ps, fore);
  if (flags & DT_ERASERECT)
    gpi::FillTextBox(target, box,
                     textAttrs ? gpi::CurrentBackColor(ps) : gpi::ColorToPixel(ps, back, true));

  std::string shown;
  std::vector<LONG> advances;
  LONG underlineFrom = 0, underlineTo = 0, pen = at.x;
  for (size_t k = 0; k < line.shown; ++k) {
    const gpi::LaidChar& c = line.chars[k];
    if (c.marker) continue;
    if (c.underline) underlineFrom = pen, underlineTo = pen + c.width;
    shown.append(text + c.ch.offset, static_cast<size_t>(c.ch.length));
    advances.push_back(c.width);
    // DrawStringStyled gets one advance per byte: a two-byte character 9 wide adds 9 and 0, which
    // keeps advances as long as shown.
    advances.insert(advances.end(), static_cast<size_t>(c.ch.length - 1), 0);
    pen += c.width;
  }
  gpi::DrawStringStyled(target, ps.fonts, at.x, at.baseline, shown.data(),
                        static_cast<LONG>(shown.size()), advances.data(), ink,
                        (flags & DT_HALFTONE) != 0);

  const LONG thickness = std::max<LONG>(1, m.lUnderscoreSize);
  // A rule whose top edge is window y `top`, from x `from` to `to`.
  auto rule = [&](LONG from, LONG to, LONG top) {
    const int row = target.SurfaceRow(top);
    gpi::FillTextBox(target, {target.SurfaceX(from), row, target.SurfaceX(to), row + thickness},
                     ink);
  };
  // At least one unit below the baseline, even when the font gives a position of 0.
  const LONG underline = at.baseline - std::max<LONG>(1, m.lUnderscorePosition);
  if (underlineTo > underlineFrom) rule(underlineFrom, underlineTo, underline);
  if (flags & DT_UNDERSCORE) rule(at.x, at.x + line.width, underline);
  if (flags & DT_STRIKEOUT) rule(at.x, at.x + line.width, at.baseline + m.lStrikeoutPosition);
  gpi::FinishDrawing(hps, target);
}

}  // namespace

SHORT WinDrawText(HPS hps, SHORT cchText, PCSZ lpchText, PRECTL prcl, COLOR clrFore, COLOR clrBack,
                  USHORT rgfCmd) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !prcl || !lpchText) return 0;
  // A negative length means the text ends at its NUL.
  const LONG count = cchText < 0 ? static_cast<LONG>(std::strlen(lpchText)) : cchText;
  gpi::TextLine line =
      gpi::FitTextLine(ps->fonts, lpchText, count, prcl->xRight - prcl->xLeft,
                       (rgfCmd & DT_WORDBREAK) != 0, (rgfCmd & DT_MNEMONIC) != 0);
  FONTMETRICS metrics{};
  gpi::CurrentFontMetrics(ps->fonts, metrics);
  const Placement at = Place(*prcl, metrics, line.width, rgfCmd);
  if (rgfCmd & DT_QUERYEXTENT) {
    *prcl = {at.x, at.baseline - metrics.lMaxDescender, at.x + line.width,
             at.baseline + metrics.lMaxAscender};
  } else if (line.shown > 0 || (rgfCmd & DT_ERASERECT)) {
    DrawLine(hps, *ps, *prcl, lpchText, line, at, metrics, clrFore, clrBack, rgfCmd);
  }
  // Returned whether the line was measured, drawn or had nothing to show.
  return static_cast<SHORT>(line.consumed);
}
