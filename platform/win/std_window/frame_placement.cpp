#include <algorithm>

#include "platform/win/std_window/std_window.h"

namespace win {

FramePlacement ShellPlacement(const ShellSizes& s) {
  const display::FrameExtents& e = s.decorations;
  const LONG roomX = std::max<LONG>(s.areaWidth - e.left - e.right, 1);
  const LONG roomY = std::max<LONG>(s.areaHeight - e.top - e.bottom, 1);
  FramePlacement p;
  // Three quarters of the work area each way, decorations included, as
  // desktops place a new window that names no size of its own.
  p.cx = std::clamp<LONG>(s.areaWidth * 3 / 4 - e.left - e.right, 1, roomX);
  p.cy = std::clamp<LONG>(s.areaHeight * 3 / 4 - e.top - e.bottom, 1, roomY);
  // The decorated frame is centred on the area.
  p.x = (s.areaWidth - (p.cx + e.left + e.right)) / 2 + e.left;
  p.y = (s.areaHeight - (p.cy + e.top + e.bottom)) / 2 + e.bottom;
  return p;
}

}  // namespace win
