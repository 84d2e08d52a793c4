#include "platform/gpi/cell_images.h"

#include "platform/common/code_page.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/gpi/blend.h"
#include "platform/gpi/font_face.h"
#include "platform/gpi/text_engine.h"

namespace gpi {

namespace {

// The background with the glyph blended in where its mask falls inside the
// cell, as DrawString blends it over a filled box.
std::vector<display::Pixel> MakeImage(const CellKey& key, const GlyphImage& glyph) {
  std::vector<display::Pixel> image(static_cast<size_t>(key.width) * key.height, key.back);
  const int top = key.baselineRow - glyph.top;
  for (int my = 0; my < glyph.rows; ++my) {
    const int y = top + my;
    if (y < 0 || y >= key.height) continue;
    for (int mx = 0; mx < glyph.width; ++mx) {
      const int x = glyph.left + mx;
      const unsigned coverage = glyph.coverage[static_cast<size_t>(my) * glyph.width + mx];
      if (x < 0 || x >= key.width || coverage == 0) continue;
      image[static_cast<size_t>(y) * key.width + x] = Blend(key.back, key.ink, coverage);
    }
  }
  return image;
}

bool Printable(char c) { return c >= CellImages::kFirst && c <= CellImages::kLast; }

// Writes row `row` of every cell copy into surface row `out`.
using CopyRow = void (*)(display::Pixel* out, const std::vector<CellCopy>& copies, int row);

void CopyAnyRow(display::Pixel* out, const std::vector<CellCopy>& copies, int row) {
  for (const CellCopy& c : copies)
    std::memcpy(out + c.x, c.image + static_cast<ptrdiff_t>(row) * c.stride, sizeof(display::Pixel) * c.width);
}

// The same for cells `Width` pixels wide: whole cells are copied with a
// length known here, a clipped cell at either end as any other.
template <int Width>
void CopyRowOfWidth(display::Pixel* out, const std::vector<CellCopy>& copies, int row) {
  for (const CellCopy& c : copies) {
    const display::Pixel* source = c.image + static_cast<ptrdiff_t>(row) * c.stride;
    if (c.width == Width) {
      std::memcpy(out + c.x, source, sizeof(display::Pixel) * Width);
    } else {
      std::memcpy(out + c.x, source, sizeof(display::Pixel) * c.width);
    }
  }
}

template <int... Widths>
constexpr std::array<CopyRow, sizeof...(Widths)> RowCopies(std::integer_sequence<int, Widths...>) {
  return {CopyRowOfWidth<Widths + 1>...};
}

// The row copies for cells 1 to 32 pixels wide (the dump's fonts at any
// usual size and resolution).
constexpr auto kRowCopies = RowCopies(std::make_integer_sequence<int, 32>{});

CopyRow CopyRowFor(int width) {
  return width >= 1 && width <= static_cast<int>(kRowCopies.size()) ? kRowCopies[static_cast<size_t>(width - 1)]
                                                                    : CopyAnyRow;
}

}  // namespace

const display::Pixel* CellImages::Image(const CellKey& key, char32_t c, const GlyphImage& glyph) {
  if (last_ == nullptr || !(last_->key == key)) {
    auto found = std::find_if(sets_.begin(), sets_.end(), [&](const auto& s) { return s->key == key; });
    if (found == sets_.end()) {
      if (sets_.size() >= kMaxSets) sets_.erase(sets_.begin());
      sets_.push_back(std::make_unique<Set>());
      sets_.back()->key = key;
      found = sets_.end() - 1;
    }
    last_ = found->get();
  }
  std::vector<display::Pixel>& image = c >= static_cast<char32_t>(kFirst) && c <= static_cast<char32_t>(kLast)
                                           ? last_->images[static_cast<size_t>(c - kFirst)]
                                           : last_->others[c];
  if (image.empty()) image = MakeImage(key, glyph);
  return image.data();
}

namespace {

// The character of the cell that starts at text[i]: printable ASCII as it
// is, a valid UTF-8 sequence whose further bytes advance by nothing; no
// character (0) for anything else.
common::DecodedChar CellCharAt(const char* text, LONG count, LONG i, const LONG* advances) {
  if (Printable(text[i])) return {static_cast<unsigned char>(text[i]), i, 1};
  if (static_cast<unsigned char>(text[i]) < 0x80) return {0, i, 1};
  const common::DecodedChar ch = common::DecodeCharAt(text, count, i);
  if (ch.length < 2 || ch.code < 0xA0) return {0, i, 1};
  for (LONG k = 1; k < ch.length; ++k) {
    if (advances[i + k] != 0) return {0, i, 1};
  }
  return ch;
}

}  // namespace

bool DrawOpaqueCells(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline, const char* text,
                     LONG count, const LONG* advances, display::Pixel ink, display::Pixel back,
                     const display::Box& box, LONG& end) {
  FontFace* face = CurrentFaceOf(fonts);
  if (!face || !target.surface || !text || count <= 0 || !advances) return false;
  const int row = target.SurfaceRow(baseline) + 1;
  // Where nothing outside the box's rows is drawn (CHS_CLIP), a glyph that
  // reaches past them is cut as its cell image cuts it.
  const bool rowsClipped = std::all_of(target.clip.begin(), target.clip.end(), [&](const display::Box& c) {
    return c.Empty() || (c.top >= box.top && c.bottom <= box.bottom);
  });
  LONG pen = x;
  // Cells of one width only: every cell's image then comes from the same
  // set, which no look-up of this call can drop.
  for (LONG i = 0; i < count;) {
    const common::DecodedChar ch = CellCharAt(text, count, i, advances);
    if (ch.code == 0 || advances[i] <= 0 || advances[i] != advances[0]) return false;
    const GlyphImage& glyph = face->Glyph(ch.code);
    const bool hasInk = glyph.width > 0 && glyph.rows > 0;
    const bool outside = row - glyph.top < box.top || row - glyph.top + glyph.rows > box.bottom;
    if (hasInk && outside && !rowsClipped) return false;
    pen += advances[i];
    i += ch.length;
  }
  const int cellsLeft = target.SurfaceX(x);
  const int cellsRight = target.SurfaceX(pen);
  if (cellsLeft < box.left || cellsRight > box.right) return false;
  FillTextBox(target, {box.left, box.top, cellsLeft, box.bottom}, back);
  FillTextBox(target, {cellsRight, box.top, box.right, box.bottom}, back);

  CellKey key{ink, back, 0, box.Height(), row - box.top};
  const display::Box cells = display::Box{cellsLeft, box.top, cellsRight, box.bottom}.Intersect(target.surface->Bounds());
  std::vector<CellCopy>& copies = face->Cells().Scratch();
  for (const display::Box& clip : target.clip) {
    const display::Box part = cells.Intersect(clip);
    if (part.Empty()) continue;
    // The visible part of each cell, then whole rows across the cells.
    copies.clear();
    int left = cellsLeft;
    for (LONG i = 0; i < count && left < part.right;) {
      const common::DecodedChar ch = CellCharAt(text, count, i, advances);
      const int right = left + static_cast<int>(advances[i]);
      const int from = std::max(left, part.left);
      const int to = std::min(right, part.right);
      if (from < to) {
        key.width = right - left;
        const display::Pixel* image = face->Cells().Image(key, ch.code, face->Glyph(ch.code));
        copies.push_back({image + (from - left), key.width, from, to - from});
      }
      left = right;
      i += ch.length;
    }
    const CopyRow copyRow = CopyRowFor(static_cast<int>(advances[0]));
    for (int y = part.top; y < part.bottom; ++y)
      copyRow(target.surface->Span(y, part.left, part.right), copies, y - box.top);
    target.Touch(part);
  }
  end = pen;
  return true;
}

}  // namespace gpi
