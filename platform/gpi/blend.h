// Ink blended over a pixel with an 8-bit coverage, the one rule every text
// path draws with.
#pragma once

#include "platform/display/surface.h"

namespace gpi {

inline display::Pixel Blend(display::Pixel dst, display::Pixel src, unsigned coverage) {
  if (coverage >= 255) return src;
  const unsigned k = 255 - coverage;
  auto mix = [&](int shift) {
    const unsigned d = (dst >> shift) & 0xFF;
    const unsigned s = (src >> shift) & 0xFF;
    return ((d * k + s * coverage + 127) / 255) << shift;
  };
  return mix(16) | mix(8) | mix(0);
}

}  // namespace gpi
