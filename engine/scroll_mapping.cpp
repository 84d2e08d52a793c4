/*
 * Converts between top lines and 16-bit scroll bar positions, one to one up to kScrollUnits and by
 * rounded scaling beyond it.
 */
#include "engine/scroll_mapping.h"

#include <algorithm>

namespace {

bool IsScaled(int64_t topMax) { return topMax > kScrollUnits; }

// round(a * b / c) for non-negative values, without overflow.
int64_t MulDivRound(int64_t a, int64_t b, int64_t c) {
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * static_cast<unsigned __int128>(b);
  return static_cast<int64_t>((product + static_cast<unsigned __int128>(c / 2)) / static_cast<unsigned __int128>(c));
}

}  // namespace

SHORT ScrollMaxFor(int64_t topMax) {
  return static_cast<SHORT>(std::clamp<int64_t>(topMax, 0, kScrollUnits));
}

SHORT ScrollPosFor(int64_t line, int64_t topMax) {
  topMax = std::max<int64_t>(topMax, 0);
  line = std::clamp<int64_t>(line, 0, topMax);
  if (!IsScaled(topMax)) return static_cast<SHORT>(line);
  return static_cast<SHORT>(MulDivRound(line, kScrollUnits, topMax));
}

int64_t LineForScrollPos(SHORT pos, int64_t topMax) {
  topMax = std::max<int64_t>(topMax, 0);
  const int64_t p = std::clamp<int64_t>(pos, 0, ScrollMaxFor(topMax));
  if (!IsScaled(topMax)) return p;
  return MulDivRound(p, topMax, kScrollUnits);
}
