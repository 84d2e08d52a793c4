#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/gpi/coverage_mask.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/message_box/message_box.h"

namespace win {

namespace {

// A shape of the icon's square in units of its side: (0, 0) is the top-left
// corner, (1, 1) the bottom-right one.
using Shape = std::function<bool(double u, double v)>;

Shape Disc(double cx, double cy, double r) {
  return [=](double u, double v) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r; };
}

// A stroke of round ends from (x0, y0) to (x1, y1), `r` half its width.
Shape Stroke(double x0, double y0, double x1, double y1, double r) {
  return [=](double u, double v) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double ex = u - (x0 + t * dx), ey = v - (y0 + t * dy);
    return ex * ex + ey * ey <= r * r;
  };
}

// The triangle pointing up, its corners rounded by `r`, inset by `inset`.
Shape Triangle(double inset, double r) {
  // Corners (0.5, 0.08), (0.96, 0.9), (0.04, 0.9) moved inwards.
  return [=](double u, double v) {
    const double ax = 0.5, ay = 0.08 + inset * 2.0, bx = 0.96 - inset * 1.7, by = 0.9 - inset, cx = 0.04 + inset * 1.7,
                 cy = by;
    auto side = [&](double px, double py, double qx, double qy) { return (qx - px) * (v - py) - (qy - py) * (u - px); };
    const bool inside = side(ax, ay, bx, by) >= 0 && side(bx, by, cx, cy) >= 0 && side(cx, cy, ax, ay) >= 0;
    return inside || Stroke(ax, ay, bx, by, r)(u, v) || Stroke(bx, by, cx, cy, r)(u, v) ||
           Stroke(cx, cy, ax, ay, r)(u, v);
  };
}

// The part of a ring (centre, radius, half width) outside the lower-left
// quarter: the hook of a question mark.
Shape Hook(double cx, double cy, double radius, double r) {
  return [=](double u, double v) {
    const double d = std::hypot(u - cx, v - cy);
    if (std::abs(d - radius) > r) return false;
    return !(u < cx && v > cy);
  };
}

Shape Union(std::vector<Shape> parts) {
  return [parts = std::move(parts)](double u, double v) {
    return std::any_of(parts.begin(), parts.end(), [&](const Shape& s) { return s(u, v); });
  };
}

struct Layer {
  display::Pixel color;
  Shape shape;
};

// The shape rasterised at `size` pixels, four by four samples a pixel.
gpi::CoverageMask Rasterise(const Shape& shape, LONG size) {
  constexpr int kSamples = 4;
  gpi::CoverageMask mask;
  mask.width = mask.height = static_cast<int>(size);
  mask.coverage.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += shape((x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size) ? 1 : 0;
      mask.coverage[static_cast<size_t>(y * mask.width + x)] =
          static_cast<uint8_t>((hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
  return mask;
}

constexpr display::Pixel kWhite = 0xFFFFFF;
constexpr display::Pixel kInfoBlue = 0x3584E4;
constexpr display::Pixel kErrorRed = 0xC01C28;
constexpr display::Pixel kWarningEdge = 0xC88800;
constexpr display::Pixel kWarningYellow = 0xF6D32D;
constexpr display::Pixel kWarningInk = 0x241F31;

// The icons as the desktop's dialogs show them: information a blue disc
// with a white "i", a question a blue disc with a white "?", a warning an
// amber triangle with a dark "!", an error a red disc with a white cross.
std::vector<Layer> LayersOf(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::None: return {};
    case MessageBoxIcon::Asterisk:
      return {{kInfoBlue, Disc(0.5, 0.5, 0.47)},
              {kWhite, Union({Disc(0.5, 0.27, 0.075), Stroke(0.5, 0.44, 0.5, 0.76, 0.065)})}};
    case MessageBoxIcon::Question:
      return {{kInfoBlue, Disc(0.5, 0.5, 0.47)},
              {kWhite, Union({Hook(0.5, 0.37, 0.14, 0.06), Stroke(0.5, 0.51, 0.5, 0.6, 0.06),
                              Disc(0.5, 0.76, 0.07)})}};
    case MessageBoxIcon::Exclamation:
      return {{kWarningEdge, Triangle(0.0, 0.04)},
              {kWarningYellow, Triangle(0.035, 0.03)},
              {kWarningInk, Union({Stroke(0.5, 0.36, 0.5, 0.63, 0.055), Disc(0.5, 0.77, 0.065)})}};
    case MessageBoxIcon::Hand:
      return {{kErrorRed, Disc(0.5, 0.5, 0.47)},
              {kWhite, Union({Stroke(0.32, 0.32, 0.68, 0.68, 0.065), Stroke(0.68, 0.32, 0.32, 0.68, 0.065)})}};
  }
  return {};
}

}  // namespace

LONG MessageBoxIconSize() { return controls::ScaledToDisplay(32); }

void DrawMessageBoxIcon(HPS hps, MessageBoxIcon icon, LONG x, LONG y, COLOR) {
  const LONG size = MessageBoxIconSize();
  for (const Layer& layer : LayersOf(icon)) gpi::DrawCoverageMask(hps, x, y, Rasterise(layer.shape, size), layer.color);
}

}  // namespace win
