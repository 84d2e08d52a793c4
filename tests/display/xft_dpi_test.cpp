// The resolution fonts are drawn at: the desktop's Xft.dpi, then RandR's
// figure, then the X screen's own size, then 96.
#include <gtest/gtest.h>

#include "platform/display/sdl/x11/xft_dpi.h"

namespace {

using display::sdl::ChooseDpi;
using display::sdl::XftDpiIn;

// A name counts only when it is exactly Xft.dpi: the longer Xft.dpix and the loose *Xft.dpi give
// nothing. Blanks round the name, the colon and the value are passed over, a fraction is rounded
// (120.4 gives 120), and 0 and 10000 are refused as out of range.
TEST(XftDpi, ReadFromTheResourceDatabase) {
  const struct {
    const char* resources;
    std::optional<int> dpi;
  } cases[] = {
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi: 96", 96},
      {"Xft.dpi:\t120.4\n", 120},
      {"  Xft.dpi  :  192  \r\n", 192},
      {"Xft.dpi:\t96\nXft.dpi:\t168\n", 168},  // the last one counts
      {"Xcursor.size:\t24\n", std::nullopt},
      {"Xft.dpix:\t144\n*Xft.dpi:\t144\n", std::nullopt},
      {"Xft.dpi:\tlarge\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t10000\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resources);
    EXPECT_EQ(XftDpiIn(c.resources), c.dpi);
  }
}

// Zero stands for a figure that is not known, and one outside the sane range is passed over the
// same way: 2000 from RandR falls to the screen's 144.4, which rounds to 144. Rounding is to the
// nearest, so 110.6 gives 111.
TEST(XftDpi, TheDesktopsFigureComesFirstThenRandRsThenTheScreensThen96) {
  const struct {
    const char* what;
    std::optional<int> xft;
    float randr, screen;
    int dpi;
  } cases[] = {
      {"Xft.dpi over both", 144, 96.0f, 192.0f, 144},
      {"RandR's size over the screen's", std::nullopt, 110.6f, 192.0f, 111},
      {"no RandR size: the screen's", std::nullopt, 0.0f, 192.0f, 192},
      {"an insane RandR figure: the screen's", std::nullopt, 2000.0f, 144.4f, 144},
      {"neither: 96", std::nullopt, 0.0f, 0.0f, 96},
      {"no sane figure: 96", std::nullopt, 10.0f, 5000.0f, 96},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseDpi(c.xft, c.randr, c.screen), c.dpi);
  }
}

// There are 25.4 millimetres to the inch, so 1024 dots over 135 mm make about 192.66. A width of 0
// mm gives 0, which ChooseDpi takes as no figure, instead of a division by zero.
TEST(XftDpi, TheScreensSizeInMillimetres) {
  EXPECT_FLOAT_EQ(display::sdl::DotsPerInch(1280, 169), 1280 * 25.4f / 169);
  EXPECT_NEAR(display::sdl::DotsPerInch(1024, 135), 192.7f, 0.1f);
  EXPECT_EQ(display::sdl::DotsPerInch(1024, 0), 0.0f);
}

}  // namespace
