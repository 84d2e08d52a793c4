// Opaque text in character cells (GpiCharStringPos with CHS_OPAQUE and
// advances, as the dump draws its lines): every cell is its background with
// the glyph blended in and clipped to the cell, the same for every cell of
// that character, colours and size.  Such cells are kept as ready images
// and copied row by row, so drawing a line costs about what copying its
// pixels does; the pixels are exactly those of filling the box and then
// blending the glyphs.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/surface.h"
#include "platform/gpi/draw_target.h"
#include "pm/types.h"

namespace gpi {

class FontFace;
struct GlyphImage;
struct PsFonts;

// A cell's size and colours, and the row of its baseline (the first row
// below it, counted from the cell's top).
struct CellKey {
  display::Pixel ink = 0;
  display::Pixel back = 0;
  int width = 0;
  int height = 0;
  int baselineRow = 0;
  bool operator==(const CellKey&) const = default;
};

// The visible part of one cell: its image from the first visible column
// (rows `stride` pixels apart, the first at the box's top), and its surface
// columns.
struct CellCopy {
  const display::Pixel* image;
  int stride;
  int x;
  int width;
};

// The images of the characters drawn in cells for a few cell keys, made
// when first drawn: printable ASCII (0x20 to 0x7E) in a table, the others
// (a character column in another set) by their code point.
class CellImages {
 public:
  static constexpr char kFirst = 0x20;
  static constexpr char kLast = 0x7E;
  // The cell's width x height pixels, top row first.
  const display::Pixel* Image(const CellKey& key, char32_t c, const GlyphImage& glyph);
  // Room for drawing's list of cell copies, kept between calls.
  std::vector<CellCopy>& Scratch() { return scratch_; }

 private:
  struct Set {
    CellKey key;
    std::array<std::vector<display::Pixel>, kLast - kFirst + 1> images;
    std::unordered_map<char32_t, std::vector<display::Pixel>> others;
  };
  static constexpr size_t kMaxSets = 32;
  std::vector<std::unique_ptr<Set>> sets_;
  Set* last_ = nullptr;
  std::vector<CellCopy> scratch_;
};

// Draws text with its background over window rectangle `box` (surface
// coordinates): the box is filled with `back` beside the cells and the
// cells are written from their images.  A character of several bytes
// (UTF-8) takes the advance of its first byte, its further bytes none.
// Returns false, drawing nothing, when the text does not suit (a control
// character or a byte of no UTF-8 sequence, an advance of 0 or less, cells
// of different widths, cells outside the box, a glyph reaching above or
// below it); the caller then fills and blends as usual.  `end` is the
// window x after the last cell.
bool DrawOpaqueCells(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline, const char* text,
                     LONG count, const LONG* advances, display::Pixel ink, display::Pixel back,
                     const display::Box& box, LONG& end);

}  // namespace gpi
