#include "platform/display/display.h"
#include "platform/gpi/font_catalog.h"

namespace gpi {

Resolution DeviceResolution() {
  Resolution res;
  if (display::Display* d = display::CurrentDisplay()) {
    display::ScreenInfo screen = d->Screen();
    if (screen.dpiX > 0 && screen.dpiY > 0) res = {screen.dpiX, screen.dpiY};
  }
  return res;
}

}  // namespace gpi
