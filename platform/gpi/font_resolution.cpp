/*
 * Supplies the current display's resolution, keeping Resolution's defaults without a display or
 * with a non-positive value.
 */
#include "platform/display/display.h"
#include "platform/gpi/font_catalog.h"

namespace gpi {

Resolution DeviceResolution() {
  Resolution res;
  if (display::Display* d = display::CurrentDisplay()) {
    const display::ScreenDpi dpi = d->Dpi();
    if (dpi.x > 0 && dpi.y > 0) res = {dpi.x, dpi.y};
  }
  return res;
}

}  // namespace gpi
