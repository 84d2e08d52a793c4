// The resolution the desktop asks fonts to be drawn at: "Xft.dpi" in the X
// resource database (what desktops set for scaling, and what other
// programs' text follows); without it the screen's own figure, as
// toolkits take it: RandR's size of the output (which SDL reports), else
// the size the X screen gives itself (DisplayWidthMM, what `Xvfb -dpi`
// and the server's configuration set).
#pragma once

#include <optional>
#include <string_view>

namespace display::sdl {

// The value of Xft.dpi in the text of a resource database ("name:\tvalue"
// lines), rounded, or nothing when it is not there or not a sane figure
// (48 to 480).
std::optional<int> XftDpiIn(std::string_view resources);

// What the X display that DISPLAY names says of its resolution.
struct X11Resolution {
  std::optional<int> xftDpi;
  float screenDpiX = 0;  // from the screen's size in millimetres; 0 without one
  float screenDpiY = 0;
};
X11Resolution QueryResolution();

// Dots per inch of `pixels` across `millimetres`; 0 for no size.
float DotsPerInch(int pixels, int millimetres);

// The resolution to draw at: Xft.dpi when the desktop sets it, else RandR's
// figure when it is sane, else the X screen's when it is, else 96.
int ChooseDpi(std::optional<int> xftDpi, float randrDpi, float screenDpi);

}  // namespace display::sdl
