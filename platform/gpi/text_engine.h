// The text side of the graphics services: fonts found through fontconfig and
// rasterised by FreeType, the logical fonts of a presentation space, and the
// drawing and measuring of character strings.  The presentation space
// (presentation_space.h) keeps one PsFonts record; the calls below work on it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/surface.h"
#include "platform/gpi/draw_target.h"
#include "pm/gpi.h"

namespace gpi {

class FontFace;  // a face at one pixel size, defined by the font code

// A logical font created by GpiCreateLogFont.
struct LogicalFont {
  FATTRS attrs{};
  std::shared_ptr<FontFace> face;
};

// The font state of one presentation space.  Without a selected logical
// font (charSet 0), text uses the system font: the sans face of about 9
// points used by menus, dialogs and message boxes.
struct PsFonts {
  std::map<LONG, LogicalFont> logical;
  LONG charSet = 0;
};

// Text in code page 850 or UTF-8 (valid UTF-8 is decoded as such; other
// bytes are taken as code page 850).  Each character advances by
// advances[i] when given, else by its own advance.  Draws with its baseline
// at window y `baseline`, starting at window x `x`, clipped to the target;
// returns the window x after the last character.
LONG DrawString(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline, const char* text,
                LONG count, const LONG* advances, display::Pixel color);

// Width in pixels of the text in the presentation space's current font.
LONG MeasureString(const PsFonts& fonts, const char* text, LONG count);

// Metrics of the current font (the system font when none is selected).
void CurrentFontMetrics(const PsFonts& fonts, FONTMETRICS& out);

}  // namespace gpi
