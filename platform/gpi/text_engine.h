// The text side of the graphics services: fonts found through fontconfig and
// rasterised by FreeType, the logical fonts of a presentation space, and the
// drawing and measuring of character strings.  The presentation space
// (presentation_space.h) keeps one PsFonts record; the calls below work on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/code_page.h"
#include "platform/display/surface.h"
#include "platform/gpi/draw_target.h"
#include "pm/gpi.h"

namespace gpi {

class FontFace;  // a face at one pixel size, defined by the font code

// A logical font created by GpiCreateLogFont.
struct LogicalFont {
  FATTRS attrs{};
  std::shared_ptr<FontFace> face;
  FONTMETRICS metrics{};  // the record of the font it was matched to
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
// returns the window x after the last character.  With advances given
// (character cells, as GpiCharStringPos with CHS_VECTOR), each glyph is
// clipped to its own cell, so a cell's pixels depend on that cell alone and
// a strip repainted after a scroll matches what a full repaint draws.
// Glyphs come from the face's cache of coverage masks; nothing is
// allocated once a glyph has been drawn before.
LONG DrawString(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline, const char* text,
                LONG count, const LONG* advances, display::Pixel color);

// Width in pixels of the text in the presentation space's current font.
LONG MeasureString(const PsFonts& fonts, const char* text, LONG count);

// Metrics of the current font (the system font when none is selected).
void CurrentFontMetrics(const PsFonts& fonts, FONTMETRICS& out);

// ---- Additions used by WinDrawText and the window manager -----------------

// The face text is drawn in: the selected logical font's, else the system
// font; null when the host has no usable font.  Not shared: the catalog or
// the logical font keeps the face alive.
FontFace* CurrentFaceOf(const PsFonts& fonts);

// The advance of one decoded character in `face` (control characters have
// none; TAB advances like a space).
LONG CharAdvance(FontFace& face, char32_t code);

// Like DrawString; `halftone` draws the ink at half strength (disabled
// menu items and controls).
LONG DrawStringStyled(DrawTarget& target, const PsFonts& fonts, LONG x, LONG baseline,
                      const char* text, LONG count, const LONG* advances, display::Pixel color,
                      bool halftone);

// Fills a surface box, clipped to the target (underlines, erased boxes).
void FillTextBox(DrawTarget& target, const display::Box& box, display::Pixel color);

// Metrics of the system font (the sans face of about 9 points).
void SystemFontMetrics(FONTMETRICS& out);

// One line of text as WinDrawText fits it (text_layout.cpp):
//  - the line never reaches past a CR or LF; a text that begins with one
//    forms a line of its own that shows nothing (CR LF counts 2, else 1);
//  - with word breaks the line holds the whole words that fit the width,
//    and the spaces after the last of them count into it, so the next line
//    starts with the next word; a word wider than the width is cut at the
//    last character that fits, and at least one character is taken, so
//    every line consumes something;
//  - with mnemonics a "~" is not drawn and marks the next character for
//    underlining ("~~" shows one tilde); the "~" still counts.
struct LaidChar {
  common::DecodedChar ch;
  LONG width = 0;
  bool marker = false;     // a mnemonic "~": counted, not drawn
  bool underline = false;  // the mnemonic character
};

struct TextLine {
  std::vector<LaidChar> chars;  // the characters before the first line break
  size_t shown = 0;             // how many of them are drawn
  LONG width = 0;               // the width of those drawn
  LONG consumed = 0;            // the bytes that form the line
};

TextLine FitTextLine(const PsFonts& fonts, const char* text, LONG count, LONG width,
                     bool wordBreak, bool mnemonic);

}  // namespace gpi
