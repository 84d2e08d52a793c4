/*
 * Draws and measures strings by decoding them one character at a time and taking advances and
 * coverage masks from the face CurrentFaceOf picks. Each mask is cut to its cell, the surface and
 * every clip box, then blended into the pixels. The face's BlendCache carries ready blend tables
 * from one glyph or string to the next. Changed boxes gather in the target, and presenting them is
 * left to the caller.
 */
#include "platform/gpi/text_engine.h"

#include <algorithm>
#include <limits>

#include "platform/display/fill_box.h"
#include "platform/gpi/blend.h"
#include "platform/gpi/font_catalog.h"
#include "platform/gpi/font_face.h"

namespace gpi {

namespace {

// Blends `color` over a row of pixels with the coverage of one mask row.
void BlendRow(display::Pixel* row, const uint8_t* mask, int width, display::Pixel color, bool halftone,
              BlendCache& cache) {
  // Starting from the last table used spares a search when the background and ink stay the same
  // from row to row.
  const BlendTable* table = cache.last;
  for (int x = 0; x < width; ++x) {
    unsigned c = mask[x];
    // Halved coverage gives the half-strength ink: 255 becomes 127.
    if (halftone) c /= 2;
    if (c == 0) continue;
    const display::Pixel d = row[x];
    // The table fits just one pair of background and ink, so either changing forces a new lookup.
    // When For returns null the pixel is blended directly, with the same result, as the tables are
    // filled by Blend too.
    if (table == nullptr || table->under != d || table->ink != color) table = cache.For(d, color);
    row[x] = table != nullptr ? table->out[c] : Blend(d, color, c);
  }
  if (table != nullptr) cache.last = table;
}

// Blends one glyph mask whose top-left pixel lands on surface (sx, sy),
// inside the columns [cellLeft, cellRight) of the surface.
void BlitGlyph(DrawTarget& target, const GlyphImage& glyph, int sx, int sy, int cellLeft, int cellRight,
               display::Pixel color, bool halftone, BlendCache& cache) {
  if (glyph.width == 0 || !target.surface) return;
  // A glyph 8 wide at column 10 in a cell [10, 16) keeps columns 10 to 15.
  display::Box glyphBox{std::max(sx, cellLeft), sy, std::min(sx + glyph.width, cellRight), sy + glyph.rows};
  glyphBox = glyphBox.Intersect(target.surface->Bounds());
  if (glyphBox.Empty()) return;
  for (const display::Box& clip : target.clip) {
    const display::Box b = glyphBox.Intersect(clip);
    if (b.Empty()) continue;
    for (int y = b.top; y < b.bottom; ++y) {
      // Mask rows are `width` bytes apart. With width 8, the third row and a clip starting 2
      // columns in, the offset is 2 * 8 + 2 = 18.
      const uint8_t* mask = glyph.coverage.data() + static_cast<size_t>(y - sy) * glyph.width + (b.left - sx);
      BlendRow(target.surface->Span(y, b.left, b.right) + b.left, mask, b.Width(), color, halftone, cache);
    }
    target.Touch(b);
  }
}

bool IsControl(char32_t code) { return code < 0x20 || code == 0x7F; }

}  // namespace

// Returns a ready table, or builds one while the budget lasts; null tells the caller to blend by
// itself. Entries are replaced in turn, so a kept pointer may come to hold another pair, which is
// why BlendRow compares `under` and `ink` before using it.
const BlendTable* BlendCache::For(uint32_t under, uint32_t ink) {
  for (const BlendTable& t : tables)
    if (t.ready && t.under == under && t.ink == ink) return &t;
  if (budget <= 0) return nullptr;
  --budget;
  BlendTable& t = tables[next];
  next = (next + 1) % tables.size();
  t.under = under;
  t.ink = ink;
  t.ready = true;
  for (unsigned c = 0; c < 256; ++c) t.out[c] = Blend(under, ink, c);
  return &t;
}

FontFace* CurrentFaceOf(const PsFonts& fonts) {
  if (fonts.charSet != 0) {
    auto found = fonts.logical.find(fonts.charSet);
    // A selected font is returned even if its face is null; the system face stands in just when
    // the set has no entry.
    if (found != fonts.logical.end()) return found->second.face.get();
  }
  return Fonts().SystemFace(DeviceResolution()).get();
}

LONG CharAdvance(FontFace& face, char32_t code) {
  // Tested before the control characters, among which a tab would get no advance.
  if (code == '\t') return face.Advance(' ');
  if (IsControl(code)) return 0;
  return face.Advance(code);
}

LONG DrawStringStyled(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline,
                      const char* text, LONG count, const LONG* advances, display::Pixel color,
                      bool halftone) {
  FontFace* face = CurrentFaceOf(fonts);
  if (!text || count <= 0) return x;
  // At most four new tables per string, which bounds the cost of filling 256 entries each over a
  // varied background.
  if (face) face->Blends().budget = 4;
  // One below the baseline's row, because `top` counts rows upwards: with the baseline on row 50,
  // a top of 7 puts the glyph's first row at 51 - 7 = 44 and its seventh on 50.
  const int row = target.SurfaceRow(baseline) + 1;
  LONG pen = x;
  for (LONG at = 0; at < count;) {
    const common::DecodedChar ch = common::DecodeCharAt(text, count, at);
    at += ch.length;
    // A character made of several bytes advances by the sum of its bytes'
    // advances, so that the following characters stay where the caller put
    // them.
    LONG next = pen;
    if (advances) {
      // Advances are indexed by byte: a character at offset 3 with length 2 takes advances[3] +
      // advances[4].
      for (LONG i = 0; i < ch.length; ++i) next += advances[ch.offset + i];
    } else if (face) {
      next += CharAdvance(*face, ch.code);
    }
    if (face && !IsControl(ch.code)) {
      const GlyphImage& glyph = face->Glyph(ch.code);
      const int left = target.SurfaceX(pen);
      // In a cell of its own the glyph keeps to it; otherwise its ink may
      // reach over its neighbours.
      const int cellLeft = advances ? left : std::numeric_limits<int>::min();
      const int cellRight = advances ? target.SurfaceX(next) : std::numeric_limits<int>::max();
      BlitGlyph(target, glyph, left + glyph.left, row - glyph.top, cellLeft, cellRight, color, halftone,
                face->Blends());
    }
    pen = next;
  }
  return pen;
}

LONG DrawString(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline, const char* text,
                LONG count, const LONG* advances, display::Pixel color) {
  return DrawStringStyled(target, fonts, x, baseline, text, count, advances, color, false);
}

// Adds up the same advances DrawStringStyled uses when it is given none, so the width equals the
// distance the pen moves.
LONG MeasureString(const PsFonts& fonts, const char* text, LONG count) {
  FontFace* face = CurrentFaceOf(fonts);
  if (!face || !text) return 0;
  LONG width = 0;
  for (LONG at = 0; at < count;) {
    const common::DecodedChar ch = common::DecodeCharAt(text, count, at);
    width += CharAdvance(*face, ch.code);
    at += ch.length;
  }
  return width;
}

void FillTextBox(DrawTarget& target, const display::Box& box, display::Pixel color) {
  if (!target.surface) return;
  const display::Box bounds = target.surface->Bounds();
  for (const display::Box& clip : target.clip) {
    display::Box b = box.Intersect(clip).Intersect(bounds);
    if (b.Empty()) continue;
    // Pixels a fill left unchanged need not be shown again.
    target.Touch(display::FillBox(*target.surface, b, color));
  }
}

// Follows the same choice as CurrentFaceOf, but returns the metrics stored with the logical font.
void CurrentFontMetrics(const PsFonts& fonts, FONTMETRICS& out) {
  if (fonts.charSet != 0) {
    auto found = fonts.logical.find(fonts.charSet);
    if (found != fonts.logical.end()) {
      out = found->second.metrics;
      return;
    }
  }
  SystemFontMetrics(out);
}

void SystemFontMetrics(FONTMETRICS& out) {
  // Cleared first, so the caller gets an all-zero record when no font can be described.
  out = FONTMETRICS{};
  if (auto m = Fonts().Describe(FaceRole::Sans, kSystemFontPoints, DeviceResolution())) out = *m;
}

}  // namespace gpi
