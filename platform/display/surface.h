// A host pixel surface: 32-bit 0x00RRGGBB pixels, rows top-down, as the
// display backends hold them.  The window manager converts its y-up window
// coordinates to these y-down surface coordinates in one place
// (platform/win), and everything below that works in surface coordinates.
#pragma once

#include <algorithm>
#include <cstdint>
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

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = 0) { Resize(width, height, fill); }

  void Resize(int width, int height, Pixel fill = 0) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
  }
  // Resizes, keeping the pixels that stay inside, anchored at the top-left
  // corner; new pixels get `fill`.
  void ResizeKeeping(int width, int height, Pixel fill = 0) {
    Surface old = std::move(*this);
    Resize(width, height, fill);
    int w = std::min(width_, old.width_);
    int h = std::min(height_, old.height_);
    for (int y = 0; y < h; ++y) std::copy(old.Row(y), old.Row(y) + w, Row(y));
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Box Bounds() const { return {0, 0, width_, height_}; }
  Pixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Pixel p) { Row(y)[x] = p; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace display
