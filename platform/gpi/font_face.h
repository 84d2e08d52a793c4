// One font face at one size, rasterised by FreeType with hinting.  Glyphs
// are rendered once, as 8-bit coverage masks, and kept in a cache for the
// life of the face.  A face is shared (shared_ptr) by the catalog and by
// every logical font that selects it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gpi/cell_images.h"
#include "pm/types.h"

namespace gpi {

class FreeTypeLibrary;

// A rendered glyph: a coverage mask (0 = none, 255 = full ink) placed
// relative to the pen position on the baseline, y counted up.
struct GlyphImage {
  int width = 0;
  int rows = 0;
  int left = 0;  // pixels from the pen to the mask's left column
  int top = 0;   // pixels from the baseline up to the mask's top row
  LONG advance = 0;
  std::vector<uint8_t> coverage;  // rows * width, top row first
};

// Pixel metrics of the face at its size, from the hinted size metrics.
struct FaceMetrics {
  LONG ascender = 0;    // above the baseline
  LONG descender = 0;   // below the baseline, positive
  LONG emHeight = 0;
  LONG xHeight = 0;
  LONG maxAdvance = 0;
  LONG averageWidth = 0;
  LONG underlinePosition = 0;  // below the baseline, positive
  LONG underlineThickness = 1;
  bool fixedPitch = false;
  USHORT weightClass = 5;  // 1 (thin) .. 9 (black), medium 5
  bool bold = false;
  bool italic = false;
};

// Ready blends of one ink colour over one pixel value, for every coverage:
// text is drawn over a background just filled, so nearly every pixel of a
// glyph meets the same value and costs one table look-up.
struct BlendTable {
  uint32_t under = 0;
  uint32_t ink = 0;
  bool ready = false;
  std::array<uint32_t, 256> out{};
};

struct BlendCache {
  std::array<BlendTable, 8> tables;
  size_t next = 0;  // the table replaced next
  // Tables that may still be made for the string being drawn, so that text
  // over pixels of many values blends them directly instead.
  int budget = 0;
  const BlendTable* last = nullptr;  // the table found last
  // The table for the pair (pixels are 0x00RRGGBB); null when there is none
  // and the budget is spent.  Defined with the drawing, in text_engine.cpp.
  const BlendTable* For(uint32_t under, uint32_t ink);
};

class FontFace {
 public:
  // Opens face `faceIndex` of `file` at `pointSize` points for a device of
  // dpiX x dpiY; null when FreeType cannot open or scale it.
  static std::shared_ptr<FontFace> Open(const std::string& file, int faceIndex, int pointSize,
                                        int dpiX, int dpiY);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const FaceMetrics& Metrics() const { return metrics_; }
  // Drawing's working tables of ready blends, kept with the face.
  BlendCache& Blends() { return blends_; }
  // Ready cell images for opaque text in cells, kept with the face.
  CellImages& Cells() { return cells_; }
  int PointSize() const { return pointSize_; }
  // The glyph for a Unicode character; the face's .notdef glyph when the
  // face has none for it (an empty image when even that cannot be loaded).
  const GlyphImage& Glyph(char32_t code) {
    if (code < kDirect && direct_[code] != nullptr) return *direct_[code];
    return LookUpGlyph(code);
  }
  LONG Advance(char32_t code) { return Glyph(code).advance; }
  // Whether the face has a glyph of its own for the character.
  bool HasGlyph(char32_t code) const;

 private:
  struct Handle;
  FontFace(std::unique_ptr<Handle> handle, int pointSize);
  void MeasureFace();
  GlyphImage Render(char32_t code);
  const GlyphImage& LookUpGlyph(char32_t code);

  // Characters below this are found through a table of pointers into the
  // cache (whose entries never move), not a hash look-up.
  static constexpr char32_t kDirect = 256;

  std::unique_ptr<Handle> handle_;
  int pointSize_ = 0;
  FaceMetrics metrics_;
  std::unordered_map<char32_t, GlyphImage> glyphs_;
  std::array<const GlyphImage*, kDirect> direct_{};
  BlendCache blends_;
  CellImages cells_;
};

}  // namespace gpi
