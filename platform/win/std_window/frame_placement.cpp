#include "platform/win/std_window/std_window.h"

#include <algorithm>

namespace win {

namespace {
constexpr LONG kColumns = 80;  // the 76-cell dump line and a little room
}  // namespace

FramePlacement ShellPlacement(LONG screenWidth, LONG screenHeight, LONG dpiX, LONG scrollBarWidth) {
  // A fixed-pitch cell is 0.6 em: 8 points at dpiX, rounded up.
  const LONG dpi = dpiX > 0 ? dpiX : 96;
  const LONG cell = (6 * 8 * dpi + 719) / 720;
  FramePlacement placement;
  placement.cx = std::min(kColumns * cell + scrollBarWidth + 4, screenWidth * 9 / 10);
  placement.cy = std::min(screenHeight * 3 / 5, screenHeight * 9 / 10);
  placement.x = (screenWidth - placement.cx) / 2;
  placement.y = (screenHeight - placement.cy) / 2;
  return placement;
}

}  // namespace win
