// WinDrawText: fits one line of text into a rectangle, and draws it or (with
// DT_QUERYEXTENT) measures it.  The result is the count of bytes that form
// the line, so that a caller can draw a paragraph line by line:
//
//  - the line never reaches past a CR or LF; a text that begins with one
//    forms a line of its own that shows nothing (CR LF counts 2, else 1);
//  - with DT_WORDBREAK the line holds the whole words that fit the width,
//    and the spaces after the last of them count into it, so the next line
//    starts with the next word; a word wider than the rectangle is cut at
//    the last character that fits, and at least one character is taken, so
//    every call consumes something;
//  - with DT_MNEMONIC a "~" is not drawn and underlines the next character
//    ("~~" draws one tilde); the "~" still counts.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpi/font_face.h"
#include "platform/gpi/presentation_space.h"
#include "platform/gpi/text_engine.h"
#include "pm/win.h"

namespace {

bool IsBreak(char32_t c) { return c == '\r' || c == '\n'; }

// One decoded character with its width as WinDrawText lays it out.
struct LaidChar {
  gpi::DecodedChar ch;
  LONG width = 0;
  bool marker = false;     // a mnemonic "~": counted, not drawn
  bool underline = false;  // the mnemonic character
};

// The characters up to the first line break, with their widths.
std::vector<LaidChar> LayOut(const std::vector<gpi::DecodedChar>& chars, gpi::FontFace* face,
                             bool mnemonic) {
  auto width = [&](char32_t code) { return face ? gpi::CharAdvance(*face, code) : 0; };
  std::vector<LaidChar> out;
  bool underlineNext = false;
  bool underlined = false;
  for (size_t i = 0; i < chars.size() && !IsBreak(chars[i].code); ++i) {
    LaidChar lc{chars[i], 0, false, false};
    if (mnemonic && lc.ch.code == '~') {
      if (i + 1 < chars.size() && chars[i + 1].code == '~') {
        // "~~" shows one tilde.
        lc.width = width('~');
        out.push_back(lc);
        out.push_back(LaidChar{chars[++i], 0, true, false});
        continue;
      }
      lc.marker = true;
      underlineNext = !underlined;
      out.push_back(lc);
      continue;
    }
    lc.width = width(lc.ch.code);
    if (underlineNext) {
      lc.underline = true;
      underlined = true;
      underlineNext = false;
    }
    out.push_back(lc);
  }
  return out;
}

struct Line {
  size_t shown = 0;     // characters drawn (trailing spaces excluded)
  size_t consumed = 0;  // characters that form the line
  LONG width = 0;       // width of the drawn characters
};

// With word breaks: the whole words that fit `avail`, then the spaces that
// follow them.
Line FitWords(const std::vector<LaidChar>& chars, LONG avail) {
  Line line;
  LONG width = 0;
  std::optional<Line> lastWordEnd;
  size_t i = 0;
  for (; i < chars.size(); ++i) {
    const bool space = chars[i].ch.code == ' ' || chars[i].ch.code == '\t';
    if (space) {
      if (i > 0 && !(chars[i - 1].ch.code == ' ' || chars[i - 1].ch.code == '\t'))
        lastWordEnd = Line{i, i, width};
      width += chars[i].width;
      continue;
    }
    if (width + chars[i].width > avail) break;
    width += chars[i].width;
  }
  if (i == chars.size()) {
    line = {chars.size(), chars.size(), width};
  } else if (lastWordEnd) {
    line = *lastWordEnd;
  } else {
    // One word wider than the rectangle: cut it, taking at least one
    // character.
    size_t cut = std::max<size_t>(i, 1);
    LONG w = 0;
    for (size_t k = 0; k < cut; ++k) w += chars[k].width;
    return {cut, cut, w};
  }
  // The spaces after the last fitting word belong to this line.
  while (line.consumed < chars.size() &&
         (chars[line.consumed].ch.code == ' ' || chars[line.consumed].ch.code == '\t'))
    ++line.consumed;
  // The drawn width leaves trailing spaces out.
  line.width = 0;
  for (size_t k = 0; k < line.shown; ++k) line.width += chars[k].width;
  return line;
}

Line WholeLine(const std::vector<LaidChar>& chars) {
  Line line{chars.size(), chars.size(), 0};
  for (const auto& c : chars) line.width += c.width;
  return line;
}

LONG BytesOf(const std::vector<LaidChar>& chars, size_t count) {
  return count == 0 ? 0 : chars[count - 1].ch.offset + chars[count - 1].ch.length;
}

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
  if (flags & DT_VCENTER)
    p.baseline = r.yBottom + (r.yTop - r.yBottom - height) / 2 + m.lMaxDescender;
  else if (flags & DT_BOTTOM)
    p.baseline = r.yBottom + m.lMaxDescender;
  else
    p.baseline = r.yTop - m.lMaxAscender;
  return p;
}

// Draws the shown characters (markers left out) and the underlines.
void DrawLine(HPS hps, gpi::PresentationSpace& ps, const RECTL& rect, PCSZ text,
              const std::vector<LaidChar>& chars, const Line& line, const Placement& at,
              const FONTMETRICS& m, COLOR fore, COLOR back, USHORT flags) {
  gpi::DrawTarget target;
  if (!gpi::AcquireDrawTarget(hps, target)) return;
  const display::Box box = target.ToSurface(rect);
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
    const LaidChar& c = chars[k];
    if (c.marker) continue;
    if (c.underline) underlineFrom = pen, underlineTo = pen + c.width;
    shown.append(text + c.ch.offset, static_cast<size_t>(c.ch.length));
    advances.push_back(c.width);
    advances.insert(advances.end(), static_cast<size_t>(c.ch.length - 1), 0);
    pen += c.width;
  }
  gpi::DrawStringStyled(target, ps.fonts, at.x, at.baseline, shown.data(),
                        static_cast<LONG>(shown.size()), advances.data(), ink,
                        (flags & DT_HALFTONE) != 0);

  const LONG thickness = std::max<LONG>(1, m.lUnderscoreSize);
  auto rule = [&](LONG from, LONG to, LONG yBelowTop) {
    gpi::FillTextBox(target,
                     {target.SurfaceX(from), target.SurfaceRow(yBelowTop),
                      target.SurfaceX(to), target.SurfaceRow(yBelowTop) + thickness},
                     ink);
  };
  const LONG underlineY = at.baseline - std::max<LONG>(1, m.lUnderscorePosition);
  if (underlineTo > underlineFrom) rule(underlineFrom, underlineTo, underlineY);
  if (flags & DT_UNDERSCORE) rule(at.x, at.x + line.width, underlineY);
  if (flags & DT_STRIKEOUT) rule(at.x, at.x + line.width, at.baseline + m.lStrikeoutPosition);
  gpi::FinishDrawing(hps, target);
}

}  // namespace

SHORT WinDrawText(HPS hps, SHORT cchText, PCSZ lpchText, PRECTL prcl, COLOR clrFore, COLOR clrBack,
                  USHORT rgfCmd) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !prcl || !lpchText) return 0;
  const LONG count = cchText < 0 ? static_cast<LONG>(std::strlen(lpchText)) : cchText;
  if (count == 0) return 0;
  auto decoded = gpi::DecodeText(lpchText, count);

  // A line break at the start forms an empty line of its own.
  if (IsBreak(decoded[0].code)) {
    const bool crlf = decoded[0].code == '\r' && decoded.size() > 1 && decoded[1].code == '\n';
    if (rgfCmd & DT_QUERYEXTENT) prcl->xRight = prcl->xLeft;
    return crlf ? 2 : 1;
  }

  auto face = gpi::CurrentFace(ps->fonts);
  FONTMETRICS metrics{};
  gpi::CurrentFontMetrics(ps->fonts, metrics);
  auto chars = LayOut(decoded, face.get(), (rgfCmd & DT_MNEMONIC) != 0);
  Line line = (rgfCmd & DT_WORDBREAK) ? FitWords(chars, prcl->xRight - prcl->xLeft)
                                      : WholeLine(chars);
  const Placement at = Place(*prcl, metrics, line.width, rgfCmd);
  if (rgfCmd & DT_QUERYEXTENT) {
    *prcl = {at.x, at.baseline - metrics.lMaxDescender, at.x + line.width,
             at.baseline + metrics.lMaxAscender};
  } else {
    DrawLine(hps, *ps, *prcl, lpchText, chars, line, at, metrics, clrFore, clrBack, rgfCmd);
  }
  return static_cast<SHORT>(BytesOf(chars, line.consumed));
}
