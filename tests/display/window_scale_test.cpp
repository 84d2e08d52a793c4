// A window's scale, whole or fractional, between window coordinates and
// pixels: a buffer's size rounded half away from zero (as Wayland's
// fractional scales have it), a window's size in coordinates the inverse of
// it, the resolution at 96 dpi a unit.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/sdl/wayland/window_scale.h"

namespace {

using display::sdl::WindowScale;

// Window coordinates and pixels at whole and fractional scales.
TEST(WindowScale, PixelsAndUnitsRoundTrip) {
  const struct {
    int per120;
    int units, pixels;  // Pixels(units), rounded half away from zero
    int dpi;
  } cases[] = {{120, 101, 101, 96}, {240, 101, 202, 192}, {180, 101, 152, 144},
               {150, 3, 4, 120},    {150, 2, 3, 120},     {360, 5, 15, 288}};
  for (const auto& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.per120) + "/120");
    const WindowScale scale{c.per120};
    EXPECT_EQ(scale.Pixels(c.units), c.pixels);
    EXPECT_EQ(scale.Pixels(-c.units), -c.pixels);
    EXPECT_EQ(scale.Units(c.pixels), c.units);
    EXPECT_EQ(scale.Dpi(), c.dpi);
  }
  // An odd number of pixels at scale 2 takes the window coordinate above.
  EXPECT_EQ(WindowScale::Whole(2).Units(1189), 595);
  EXPECT_EQ(WindowScale{180}.WholeAbove(), 2);
  EXPECT_EQ(WindowScale::Whole(3).WholeAbove(), 3);
}

}  // namespace
