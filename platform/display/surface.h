// A host pixel surface: 32-bit 0x00RRGGBB pixels, rows top-down, as the
// display backends hold them.  The window manager converts its y-up window
// coordinates to these y-down surface coordinates in one place
// (platform/win), and everything below that works in surface coordinates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace display {

using Pixel = uint32_t;  // 0x00RRGGBB

constexpr Pixel Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return (Pixel{r} << 16) | (Pixel{g} << 8) | Pixel{b};
}

// A rectangle in surface coordinates: left and top included, right and
// bottom excluded.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  Box Intersect(const Box& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  // The smallest box holding both; an empty box adds nothing.
  Box Union(const Box& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  bool operator==(const Box&) const = default;
};

// Besides its pixels a surface remembers, for each row, one run of pixels
// that a fill left holding a single value and that nothing has written
// since.  A fill of that value over that run then has nothing to do: a
// window repainted whole, its background unchanged beside the text, writes
// only the text.  Every way to write pixels forgets what it may overwrite:
// Row and Data whole rows or the whole surface, Span just its run.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = 0) { Resize(width, height, fill); }

  void Resize(int width, int height, Pixel fill = 0) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
    solid_.assign(static_cast<size_t>(height_), SolidRun{});
  }
  // Resizes, keeping the pixels that stay inside, anchored at the top-left
  // corner; new pixels get `fill`.
  void ResizeKeeping(int width, int height, Pixel fill = 0) {
    if (std::max(width, 0) == width_ && std::max(height, 0) == height_) return;  // every pixel stays
    const Surface old = std::move(*this);
    Resize(width, height, fill);
    int w = std::min(width_, old.width_);
    int h = std::min(height_, old.height_);
    for (int y = 0; y < h; ++y) std::copy(old.Row(y), old.Row(y) + w, Row(y));
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Box Bounds() const { return {0, 0, width_, height_}; }
  // Row y, to write anywhere in it.
  Pixel* Row(int y) {
    solid_[static_cast<size_t>(y)] = SolidRun{};
    return RowPixels(y);
  }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  // Row y, to write its pixels from `left` to `right` (excluded) only;
  // the pointer is that of the row's first pixel.
  Pixel* Span(int y, int left, int right) {
    Forget(solid_[static_cast<size_t>(y)], left, right);
    return RowPixels(y);
  }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Pixel p) { Span(y, x, x + 1)[x] = p; }
  Pixel* Data() {
    std::fill(solid_.begin(), solid_.end(), SolidRun{});
    return pixels_.data();
  }
  const Pixel* Data() const { return pixels_.data(); }

  // The run of row y that a fill of `value` left, or an empty one.
  std::pair<int, int> HeldFill(int y, Pixel value) const {
    const SolidRun& run = solid_[static_cast<size_t>(y)];
    if (run.value != value || run.left >= run.right) return {0, 0};
    return {run.left, run.right};
  }
  // Row y, for the caller to fill from `left` to `right` (excluded) with
  // `value`; the row remembers the run.
  Pixel* FillSpan(int y, int left, int right, Pixel value) {
    SolidRun& run = solid_[static_cast<size_t>(y)];
    if (run.value == value && run.left < run.right && run.left <= right && left <= run.right) {
      run = {std::min(run.left, left), std::max(run.right, right), value};
    } else {
      run = {left, right, value};
    }
    return RowPixels(y);
  }

 private:
  struct SolidRun {
    int left = 0;
    int right = 0;
    Pixel value = 0;
  };
  // What is left of `run` once `left` to `right` is written: the longer
  // side outside it.
  static void Forget(SolidRun& run, int left, int right) {
    if (right <= run.left || run.right <= left) return;
    if (left - run.left >= run.right - right) {
      run.right = std::max(run.left, left);
    } else {
      run.left = std::min(run.right, right);
    }
  }
  Pixel* RowPixels(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
  std::vector<SolidRun> solid_;
};

}  // namespace display
