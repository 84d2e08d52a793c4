// The resolution the desktop asks fonts to be drawn at: "Xft.dpi" in the X
// resource database (what desktops set for scaling, and what other
// programs' text follows).
#pragma once

#include <optional>
#include <string_view>

namespace display::sdl {

// The value of Xft.dpi in the text of a resource database ("name:\tvalue"
// lines), rounded, or nothing when it is not there or not a sane figure
// (48 to 480).
std::optional<int> XftDpiIn(std::string_view resources);

// Xft.dpi of the X display that DISPLAY names, or nothing without one.
std::optional<int> QueryXftDpi();

// The resolution to draw at: Xft.dpi when the desktop sets it, else the
// display's own figure when it is sane, else 96.
int ChooseDpi(std::optional<int> xftDpi, float displayDpi);

}  // namespace display::sdl
