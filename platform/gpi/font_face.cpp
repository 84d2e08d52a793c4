/*
 * Opens a scalable font file at one size through FreeType, measures it, and turns characters into
 * coverage masks. The constructor measures by rendering printable ASCII, so those glyphs are
 * already cached when Open hands the face out. Later requests reach LookUpGlyph, which calls
 * Render only on a cache miss. The glyph cache and FreeType's glyph slot are used without a lock,
 * so a face serves one thread at a time; only opening and closing the FreeType face take the
 * library's lock.
 */
#include "platform/gpi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "platform/gpi/font_library.h"

namespace gpi {

namespace {

// 26.6 fixed point to whole pixels.
LONG RoundPixels(FT_Pos v) { return static_cast<LONG>((v + 32) >> 6); }
LONG CeilPixels(FT_Pos v) { return static_cast<LONG>((v + 63) >> 6); }

// Hinted outlines with grayscale antialiasing.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

}  // namespace

// The destructor body runs before the members go, so the face is closed, and the lock released,
// while the library that owns both still exists.
struct FontFace::Handle {
  std::shared_ptr<FreeTypeLibrary> library;
  FT_Face face = nullptr;
  ~Handle() {
    if (!face) return;
    const std::lock_guard hold(library->FaceListLock());
    FT_Done_Face(face);
  }
};

std::shared_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex, int pointSize,
                                         int dpiX, int dpiY) {
  auto library = FreeTypeLibrary::Shared();
  if (!library || pointSize <= 0) return nullptr;
  auto handle = std::make_unique<Handle>();
  handle->library = library;
  {
    // The lock ends with this block because the failure returns below destroy the handle, whose
    // destructor takes the same non-recursive mutex.
    const std::lock_guard hold(library->FaceListLock());
    if (FT_New_Face(library->Get(), file.c_str(), faceIndex, &handle->face) != 0) return nullptr;
  }
  if (!FT_IS_SCALABLE(handle->face)) return nullptr;
  if (FT_Select_Charmap(handle->face, FT_ENCODING_UNICODE) != 0) return nullptr;
  // FreeType takes the size in 1/64 point, and width 0 means the same as the height. 9 points at
  // 96 dpi give 9 * 96 / 72 = 12 pixels per em.
  if (FT_Set_Char_Size(handle->face, 0, pointSize * 64, std::max(dpiX, 1), std::max(dpiY, 1)) != 0)
    return nullptr;
  return std::shared_ptr<FontFace>(new FontFace(std::move(handle), pointSize));
}

FontFace::FontFace(std::unique_ptr<Handle> handle, int pointSize)
    : handle_(std::move(handle)), pointSize_(pointSize) {
  MeasureFace();
}

FontFace::~FontFace() = default;

void FontFace::MeasureFace() {
  FT_Face face = handle_->face;
  const FT_Size_Metrics& sm = face->size->metrics;
  metrics_.ascender = CeilPixels(sm.ascender);
  metrics_.descender = CeilPixels(-sm.descender);
  metrics_.emHeight = static_cast<LONG>(sm.y_ppem);
  metrics_.fixedPitch = FT_IS_FIXED_WIDTH(face);

  // Measured advances of the hinted glyphs: the widest of the printable
  // ASCII range, and the average of lower-case letters and the space.
  LONG widest = 0;
  LONG sum = 0;
  int counted = 0;
  for (char32_t c = 0x20; c < 0x7F; ++c) {
    // Some faces give line metrics smaller than their own ink; the extents
    // cover every printable ASCII glyph, so lines never overlap.
    const GlyphImage& g = Glyph(c);
    if (g.rows > 0) {
      metrics_.ascender = std::max<LONG>(metrics_.ascender, g.top);
      // Rows of ink below the baseline: a mask of 10 rows whose top is 7 reaches 3 below.
      metrics_.descender = std::max<LONG>(metrics_.descender, g.rows - g.top);
    }
    LONG a = g.advance;
    widest = std::max(widest, a);
    if (c == ' ' || (c >= 'a' && c <= 'z')) {
      sum += a;
      ++counted;
    }
  }
  if (!metrics_.fixedPitch) {
    // Some faces leave the post table's fixed-pitch flag unset; equal
    // advances of narrow and wide letters tell the same.
    metrics_.fixedPitch = Advance('i') == Advance('M') && Advance('.') == Advance('W');
  }
  metrics_.maxAdvance = widest;
  // Adding half the count rounds to nearest: a sum of 176 over 27 glyphs gives (176 + 13) / 27 =
  // 7.
  metrics_.averageWidth =
      metrics_.fixedPitch ? widest : (counted ? (sum + counted / 2) / counted : widest);

  // y_scale is 16.16 fixed point and yields 1/64 pixels, hence the two divisors. FreeType's
  // position is negative below the baseline, so the sign is turned.
  metrics_.underlinePosition = std::max<LONG>(
      1, static_cast<LONG>(std::lround(-face->underline_position * sm.y_scale / 65536.0 / 64.0)));
  metrics_.underlineThickness = std::max<LONG>(
      1, static_cast<LONG>(std::lround(face->underline_thickness * sm.y_scale / 65536.0 / 64.0)));
  metrics_.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  metrics_.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;

  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    if (os2->version >= 2 && os2->sxHeight > 0)
      metrics_.xHeight = RoundPixels(FT_MulFix(os2->sxHeight, sm.y_scale));
    // Weight 400 becomes class 4 and 700 class 7; outside 100 to 900 the default 5 stays.
    if (os2->usWeightClass >= 100 && os2->usWeightClass <= 900)
      metrics_.weightClass = static_cast<USHORT>(os2->usWeightClass / 100);
  }
  if (metrics_.xHeight == 0) {
    const GlyphImage& x = Glyph('x');
    metrics_.xHeight = x.top > 0 ? x.top : metrics_.ascender / 2;
  }
}

bool FontFace::HasGlyph(char32_t code) const { return FT_Get_Char_Index(handle_->face, code) != 0; }

// Growth of an unordered_map never moves its elements, so the pointers in direct_ and the
// references handed out stay valid. An empty image from a failed render is cached too, and not
// tried again.
const GlyphImage& FontFace::LookUpGlyph(char32_t code) {
  auto found = glyphs_.find(code);
  const GlyphImage& glyph =
      found != glyphs_.end() ? found->second : glyphs_.emplace(code, Render(code)).first->second;
  if (code < kDirect) direct_[code] = &glyph;
  return glyph;
}

// A glyph that fails to load has advance 0; one without ink, such as the space, keeps its advance
// but has no mask.
GlyphImage FontFace::Render(char32_t code) {
  GlyphImage image;
  FT_Face face = handle_->face;
  // Index 0 is the face's .notdef glyph, used for characters it lacks.
  FT_UInt index = FT_Get_Char_Index(face, code);
  if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return image;
  FT_GlyphSlot slot = face->glyph;
  image.advance = RoundPixels(slot->advance.x);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return image;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return image;
  image.width = static_cast<int>(bm.width);
  image.rows = static_cast<int>(bm.rows);
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  image.coverage.resize(static_cast<size_t>(image.width) * image.rows);
  for (int y = 0; y < image.rows; ++y) {
    // Rows in FreeType's buffer lie pitch bytes apart, which may exceed the width, so each is
    // copied alone into the packed mask.
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    std::copy(src, src + image.width, image.coverage.begin() + static_cast<ptrdiff_t>(y) * image.width);
  }
  return image;
}

}  // namespace gpi
