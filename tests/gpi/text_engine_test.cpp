// Drawing and measuring strings straight into a surface, through a drawing
// target built here, without the window system.
#include "platform/gpi/text_engine.h"

#include <gtest/gtest.h>

#include "platform/gpi/font_catalog.h"

namespace gpi {
namespace {

// Draws short strings and a filled box into small in-memory surfaces and checks which pixels
// changed. Canvas ties a white surface to a drawing target, CourierEight supplies a font set whose
// cell width is known, and the tests then look for ink by column, by row or at single pixels. The
// end positions that DrawString returns are checked apart from the ink, because the pen can move
// without anything being drawn.
constexpr display::Pixel kWhite = display::Rgb(255, 255, 255);
constexpr display::Pixel kBlack = 0;

// A white surface and a target that maps window coordinates onto all of it.
struct Canvas {
  display::Surface surface;
  DrawTarget target;
  Canvas(int w, int h) : surface(w, h, kWhite) {
    // The target points at this object's own surface, so a Canvas has to stay where it was built
    // while it is drawn on.
    target.surface = &surface;
    target.clip = {surface.Bounds()};
    target.originX = 0;
    target.originBottom = h;
  }
  // Columns [from, to) with any pixel that is not white.
  bool InkInColumns(int from, int to) const {
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = std::max(from, 0); x < std::min(to, surface.Width()); ++x)
        if (surface.At(x, y) != kWhite) return true;
    return false;
  }
  bool InkInRows(int from, int to) const {
    for (int y = std::max(from, 0); y < std::min(to, surface.Height()); ++y)
      for (int x = 0; x < surface.Width(); ++x)
        if (surface.At(x, y) != kWhite) return true;
    return false;
  }
};

PsFonts CourierEight() {
  // The typeface is loaded before the lookups below ask for it. Slot 200 is arbitrary, but charSet
  // must name the same slot or the font is not the selected one.
  Fonts().Load("COURIER");
  PsFonts fonts;
  LogicalFont font;
  font.face = Fonts().Face(FaceRole::Courier, 8, {96, 96});
  font.metrics = *Fonts().Describe(FaceRole::Courier, 8, {96, 96});
  fonts.logical[200] = font;
  fonts.charSet = 200;
  return fonts;
}

TEST(TextEngine, CharactersLandWhereTheirAdvancesPutThem) {
  Canvas canvas(80, 20);
  PsFonts fonts = CourierEight();
  const LONG advances[] = {20, 20};
  LONG end = DrawString(canvas.target, fonts, 10, 5, "AB", 2, advances, kBlack);
  EXPECT_EQ(end, 50);
  EXPECT_FALSE(canvas.InkInColumns(0, 10));
  EXPECT_TRUE(canvas.InkInColumns(10, 30));   // A
  EXPECT_TRUE(canvas.InkInColumns(30, 50));   // B
  // A starts at 10 and its 6-pixel cell ends by 16, while B starts at 30 and ends by 36. The gap
  // between them shows that the advances array moves the pen without stretching the glyphs.
  EXPECT_FALSE(canvas.InkInColumns(17, 30));  // A is one 6-pixel cell wide
  EXPECT_FALSE(canvas.InkInColumns(37, 80));
  // Ink above the baseline (window y 5, surface rows above 15) only.
  EXPECT_TRUE(canvas.InkInRows(0, 15));
  EXPECT_FALSE(canvas.InkInRows(15, 20));
  EXPECT_FALSE(canvas.target.touched.Empty());
}

TEST(TextEngine, WithoutAdvancesCharactersUseTheirOwn) {
  Canvas canvas(80, 20);
  PsFonts fonts = CourierEight();
  LONG cell = fonts.logical[200].metrics.lMaxCharInc;
  // Drawing starts at x 0, so the returned end position equals the measured width; from x 10 it
  // would be 10 more.
  EXPECT_EQ(DrawString(canvas.target, fonts, 0, 5, "ABC", 3, nullptr, kBlack), 3 * cell);
  EXPECT_EQ(MeasureString(fonts, "ABC", 3), 3 * cell);
  EXPECT_FALSE(canvas.InkInColumns(3 * cell, 80));
}

TEST(TextEngine, DrawingStaysInsideTheClipBoxes) {
  Canvas canvas(80, 20);
  canvas.target.clip = {{0, 0, 30, 20}};
  PsFonts fonts = CourierEight();
  const LONG advances[] = {20, 20};
  DrawString(canvas.target, fonts, 10, 5, "AB", 2, advances, kBlack);
  EXPECT_TRUE(canvas.InkInColumns(10, 30));
  EXPECT_FALSE(canvas.InkInColumns(30, 80));
  canvas.target.clip.clear();
  // The first canvas already carries the ink of A, so the empty clip list needs a white surface of
  // its own. No boxes means that nothing is drawn, not that drawing is unlimited.
  Canvas fresh(80, 20);
  fresh.target.clip.clear();
  DrawString(fresh.target, fonts, 10, 5, "AB", 2, advances, kBlack);
  EXPECT_FALSE(fresh.InkInColumns(0, 80));
}

TEST(TextEngine, SystemFontDrawsWhenNoLogicalFontIsSelected) {
  Canvas canvas(80, 20);
  PsFonts fonts;
  EXPECT_GT(DrawString(canvas.target, fonts, 0, 5, "Help", 4, nullptr, kBlack), 0);
  EXPECT_TRUE(canvas.InkInColumns(0, 80));
  FONTMETRICS m{};
  CurrentFontMetrics(fonts, m);
  // The size is in tenths of a point, so 90 is a 9-point font.
  EXPECT_EQ(m.sNominalPointSize, 90);
}

TEST(TextEngine, MissingGlyphsAndControlsNeverCrash) {
  Canvas canvas(80, 20);
  PsFonts fonts = CourierEight();
  // A private-use character, a control character and a NUL.
  const char text[] = "\xEE\x80\x80\x01\0x";
  // The length is passed because the text holds a NUL: three bytes for the private-use character,
  // then 01, 00 and x make 6.
  EXPECT_GE(DrawString(canvas.target, fonts, 0, 5, text, 6, nullptr, kBlack), 0);
  EXPECT_EQ(CharAdvance(*fonts.logical[200].face, 0x01), 0);
}

TEST(TextEngine, LogicalFontWithoutAFaceDrawsNothing) {
  Canvas canvas(80, 20);
  PsFonts fonts;
  fonts.logical[5] = LogicalFont{};
  fonts.charSet = 5;
  const LONG advances[] = {20, 20};
  // The pen still follows the given advances, 0 + 20 + 20 = 40, while measuring has only the
  // missing face to go by and gives 0.
  EXPECT_EQ(DrawString(canvas.target, fonts, 0, 5, "AB", 2, advances, kBlack), 40);
  EXPECT_FALSE(canvas.InkInColumns(0, 80));
  EXPECT_EQ(MeasureString(fonts, "AB", 2), 0);
}

TEST(TextEngine, FillTextBoxIsClipped) {
  Canvas canvas(10, 10);
  canvas.target.clip = {{0, 0, 5, 10}};
  // The box is in surface coordinates, so row 3 is inside it. Column 5 is in the box but beyond
  // the clip, and column 1 is left of the box.
  FillTextBox(canvas.target, {2, 2, 8, 4}, kBlack);
  EXPECT_EQ(canvas.surface.At(4, 3), kBlack);
  EXPECT_EQ(canvas.surface.At(5, 3), kWhite);
  EXPECT_EQ(canvas.surface.At(1, 3), kWhite);
}

}  // namespace
}  // namespace gpi
