// The resolution fonts are drawn at: the desktop's Xft.dpi, then the
// display's own figure, then 96.
#include <gtest/gtest.h>

#include "platform/display/sdl/x11/xft_dpi.h"

namespace {

using display::sdl::ChooseDpi;
using display::sdl::XftDpiIn;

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

TEST(XftDpi, TheDesktopsFigureComesFirstThenTheDisplaysThen96) {
  EXPECT_EQ(ChooseDpi(144, 96.0f), 144);
  EXPECT_EQ(ChooseDpi(std::nullopt, 110.6f), 111);
  EXPECT_EQ(ChooseDpi(std::nullopt, 0.0f), 96);
  EXPECT_EQ(ChooseDpi(std::nullopt, 2000.0f), 96);
}

}  // namespace
