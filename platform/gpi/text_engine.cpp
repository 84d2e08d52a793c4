#include "platform/gpi/text_engine.h"

#include <algorithm>

#include "platform/gpi/font_catalog.h"
#include "platform/gpi/font_face.h"

namespace gpi {

namespace {

display::Pixel Blend(display::Pixel dst, display::Pixel src, unsigned coverage) {
  if (coverage >= 255) return src;
  auto mix = [&](int shift) {
    unsigned d = (dst >> shift) & 0xFF;
    unsigned s = (src >> shift) & 0xFF;
    return ((d * (255 - coverage) + s * coverage + 127) / 255) << shift;
  };
  return mix(16) | mix(8) | mix(0);
}

// Blends one glyph mask whose top-left pixel lands on surface (sx, sy).
void BlitGlyph(DrawTarget& target, const GlyphImage& glyph, int sx, int sy, display::Pixel color,
               bool halftone) {
  if (glyph.width == 0 || !target.surface) return;
  const display::Box glyphBox{sx, sy, sx + glyph.width, sy + glyph.rows};
  const display::Box bounds = target.surface->Bounds();
  for (const display::Box& clip : target.clip) {
    display::Box b = glyphBox.Intersect(clip).Intersect(bounds);
    if (b.Empty()) continue;
    for (int y = b.top; y < b.bottom; ++y) {
      const uint8_t* mask = glyph.coverage.data() + static_cast<size_t>(y - sy) * glyph.width;
      display::Pixel* row = target.surface->Row(y);
      for (int x = b.left; x < b.right; ++x) {
        unsigned c = mask[x - sx];
        if (halftone) c /= 2;
        if (c) row[x] = Blend(row[x], color, c);
      }
    }
    target.Touch(b);
  }
}

bool IsControl(char32_t code) { return code < 0x20 || code == 0x7F; }

}  // namespace

std::shared_ptr<FontFace> CurrentFace(const PsFonts& fonts) {
  if (fonts.charSet != 0) {
    auto found = fonts.logical.find(fonts.charSet);
    if (found != fonts.logical.end() && found->second.face) return found->second.face;
    if (found != fonts.logical.end()) return nullptr;  // a logical font with no face
  }
  return Fonts().SystemFace(DeviceResolution());
}

LONG CharAdvance(FontFace& face, char32_t code) {
  if (code == '\t') return face.Advance(' ');
  if (IsControl(code)) return 0;
  return face.Advance(code);
}

LONG DrawStringStyled(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline,
                      const char* text, LONG count, const LONG* advances, display::Pixel color,
                      bool halftone) {
  auto face = CurrentFace(fonts);
  LONG pen = x;
  for (const common::DecodedChar& ch : common::DecodeText(text, count)) {
    if (face && !IsControl(ch.code)) {
      const GlyphImage& glyph = face->Glyph(ch.code);
      BlitGlyph(target, glyph, target.SurfaceX(pen) + glyph.left,
                target.SurfaceRow(baseline) + 1 - glyph.top, color, halftone);
    }
    // A character made of several bytes advances by the sum of its bytes'
    // advances, so that the following characters stay where the caller put
    // them.
    if (advances) {
      for (LONG i = 0; i < ch.length; ++i) pen += advances[ch.offset + i];
    } else if (face) {
      pen += CharAdvance(*face, ch.code);
    }
  }
  return pen;
}

LONG DrawString(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline, const char* text,
                LONG count, const LONG* advances, display::Pixel color) {
  return DrawStringStyled(target, fonts, x, baseline, text, count, advances, color, false);
}

LONG MeasureString(const PsFonts& fonts, const char* text, LONG count) {
  auto face = CurrentFace(fonts);
  if (!face) return 0;
  LONG width = 0;
  for (const common::DecodedChar& ch : common::DecodeText(text, count)) width += CharAdvance(*face, ch.code);
  return width;
}

void FillTextBox(DrawTarget& target, const display::Box& box, display::Pixel color) {
  if (!target.surface) return;
  const display::Box bounds = target.surface->Bounds();
  for (const display::Box& clip : target.clip) {
    display::Box b = box.Intersect(clip).Intersect(bounds);
    if (b.Empty()) continue;
    for (int y = b.top; y < b.bottom; ++y) std::fill(target.surface->Row(y) + b.left,
                                                     target.surface->Row(y) + b.right, color);
    target.Touch(b);
  }
}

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
  out = FONTMETRICS{};
  if (auto m = Fonts().Describe(FaceRole::Sans, kSystemFontPoints, DeviceResolution())) out = *m;
}

}  // namespace gpi
