#include <algorithm>

#include "platform/win/std_window/std_window.h"

namespace win {

namespace {
constexpr LONG kCells = 76;  // a dump line
constexpr LONG kLines = 40;  // dump lines below the column-number line
}  // namespace

FramePlacement ShellPlacement(const ShellSizes& s) {
  const display::FrameExtents& e = s.decorations;
  const LONG roomX = std::max<LONG>(s.areaWidth - e.left - e.right, 1);
  // At most three fifths of the height: room for what the host may not
  // count (a panel, decorations drawn by the window itself) and for frame
  // controls the program adds below the client afterwards, where a
  // compositor that placed the window does not move it again.
  const LONG roomY = std::max<LONG>(std::min(s.areaHeight - e.top - e.bottom, s.areaHeight * 3 / 5), 1);
  FramePlacement p;
  // The client holds the column-number line, the dump lines and 2 pixels
  // below them, beside the vertical bar and above the horizontal one.
  p.cx = std::min(kCells * s.cell.cx + s.vertScrollWidth, roomX);
  p.cy = std::min(s.menuHeight + (kLines + 1) * s.cell.cy + 2 + s.horzScrollHeight, roomY);
  // The decorated frame is centred on the area.
  p.x = (s.areaWidth - (p.cx + e.left + e.right)) / 2 + e.left;
  p.y = (s.areaHeight - (p.cy + e.top + e.bottom)) / 2 + e.bottom;
  return p;
}

SIZEL DumpCellEstimate(LONG dpiX, LONG dpiY) {
  // A fixed-pitch cell is 0.6 em wide and about 1.2 em high, rounded up.
  const LONG x = dpiX > 0 ? dpiX : 96;
  const LONG y = dpiY > 0 ? dpiY : 96;
  return {(6 * 8 * x + 719) / 720, (12 * 8 * y + 719) / 720};
}

}  // namespace win
