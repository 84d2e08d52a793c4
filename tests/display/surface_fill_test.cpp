// A surface skips fills that its rows already hold.  Whatever mix of
// fills and writes comes, its pixels must be those of a plain array to
// which every fill and write is applied in full, and what a fill changes
// must lie in the box it reports (the part to show again).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/display/fill_box.h"
#include "platform/display/surface.h"

namespace {

using display::Box;
using display::Pixel;
using display::Surface;

// The same pixels without any memory of fills.
struct Plain {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  void Fill(const Box& box, Pixel v) {
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, height); ++y)
      for (int x = std::max(box.left, 0); x < std::min(box.right, width); ++x) At(x, y) = v;
  }
  void ResizeKeeping(int w, int h, Pixel fill) {
    Plain old = *this;
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, fill);
    for (int y = 0; y < std::min(h, old.height); ++y)
      for (int x = 0; x < std::min(w, old.width); ++x) At(x, y) = old.At(x, y);
  }
};

std::string FirstDifference(const Surface& s, Plain& plain) {
  if (s.Width() != plain.width || s.Height() != plain.height) return "the sizes differ";
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y) != plain.At(x, y)) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

struct Shape {
  const char* name;
  int width;
  int height;
};

class SurfaceFill : public testing::TestWithParam<Shape> {};

TEST_P(SurfaceFill, AnyMixOfFillsAndWritesGivesThePixelsOfPlainWrites) {
  const Shape shape = GetParam();
  Surface s(shape.width, shape.height, 1);
  Plain plain;
  plain.ResizeKeeping(shape.width, shape.height, 1);
  std::mt19937 random(11);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(std::max(n, 1))); };
  // Few values, so fills meet rows holding their own value often.
  auto value = [&] { return static_cast<Pixel>(1 + below(3)); };
  for (int step = 0; step < 4000; ++step) {
    const int w = s.Width(), h = s.Height();
    const int x0 = below(w + 4) - 2, x1 = x0 + below(w + 2), y0 = below(h + 2) - 1, y1 = y0 + below(h / 2 + 2);
    const int x = below(w), y = below(h);
    const Pixel v = value();
    std::string what;
    switch (below(8)) {
      case 0:
      case 1:
      case 2: {
        const Box box{x0, y0, x1, y1};
        const Plain before = plain;
        const Box written = display::FillBox(s, box, v);
        plain.Fill(box, v);
        // What the fill changed lies in the box it says it wrote.
        for (size_t i = 0; i < plain.pixels.size(); ++i) {
          const int px = static_cast<int>(i) % plain.width, py = static_cast<int>(i) / plain.width;
          const bool inside = px >= written.left && px < written.right && py >= written.top && py < written.bottom;
          ASSERT_TRUE(inside || plain.pixels[i] == before.pixels[i]) << "step " << step << ", pixel " << px << "," << py;
        }
        what = "fill";
        break;
      }
      case 3: {  // a run written through Span
        int left = std::clamp(x0, 0, w), right = std::clamp(x1, 0, w);
        if (left > right) std::swap(left, right);
        Pixel* row = s.Span(y, left, right);
        for (int k = left; k < right; ++k) row[k] = plain.At(k, y) = value();
        what = "span";
        break;
      }
      case 4:
        s.Row(y)[x] = plain.At(x, y) = v;
        what = "row";
        break;
      case 5:
        s.Set(x, y, v);
        plain.At(x, y) = v;
        what = "set";
        break;
      case 6:
        s.Data()[static_cast<size_t>(y) * w + x] = plain.At(x, y) = v;
        what = "data";
        break;
      case 7:
        if (below(20) == 0) {
          // A third of them to the size it has: every pixel and held fill stays.
          const bool same = below(3) == 0;
          const int nw = same ? w : std::max(1, shape.width - 3 + below(7));
          const int nh = same ? h : std::max(1, shape.height - 3 + below(7));
          s.ResizeKeeping(nw, nh, v);
          plain.ResizeKeeping(nw, nh, v);
          what = "resize";
        }
        break;
    }
    const std::string difference = FirstDifference(s, plain);
    ASSERT_EQ(difference, "") << "after step " << step << " (" << what << ")";
  }
}

// Narrow rows are filled as they are; rows of 1024 pixels and more stream.
INSTANTIATE_TEST_SUITE_P(Shapes, SurfaceFill,
                         testing::Values(Shape{"Narrow", 40, 24}, Shape{"StreamedRows", 1100, 6}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
