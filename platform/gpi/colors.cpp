/*
 * Turns colour indexes into pixels and holds the colour state of a presentation space. The Gpi
 * calls look the space up by its handle every time, and the setters store the colour number as
 * given, unchecked, so the matching query returns the same number. The index look-up needs no
 * space: special values come first, then the table of sixteen, then the system colours.
 */
#include "platform/gpi/colors.h"

#include "platform/gpi/presentation_space.h"
#include "pm/win.h"

namespace gpi {

namespace {

using display::Rgb;

// The default colour table, indexes 0 to 15.  Index 0 (CLR_BACKGROUND) is
// the window background and 7 (CLR_NEUTRAL) the neutral foreground.
constexpr display::Pixel kDefaultTable[16] = {
    Rgb(0xFF, 0xFF, 0xFF),  // CLR_BACKGROUND
    Rgb(0x00, 0x00, 0xFF),  // CLR_BLUE
    Rgb(0xFF, 0x00, 0x00),  // CLR_RED
    Rgb(0xFF, 0x00, 0xFF),  // CLR_PINK
    Rgb(0x00, 0xFF, 0x00),  // CLR_GREEN
    Rgb(0x00, 0xFF, 0xFF),  // CLR_CYAN
    Rgb(0xFF, 0xFF, 0x00),  // CLR_YELLOW
    Rgb(0x00, 0x00, 0x00),  // CLR_NEUTRAL
    Rgb(0x80, 0x80, 0x80),  // CLR_DARKGRAY
    Rgb(0x00, 0x00, 0x80),  // CLR_DARKBLUE
    Rgb(0x80, 0x00, 0x00),  // CLR_DARKRED
    Rgb(0x80, 0x00, 0x80),  // CLR_DARKPINK
    Rgb(0x00, 0x80, 0x00),  // CLR_DARKGREEN
    Rgb(0x00, 0x80, 0x80),  // CLR_DARKCYAN
    Rgb(0x80, 0x80, 0x00),  // CLR_BROWN
    Rgb(0xCC, 0xCC, 0xCC),  // CLR_PALEGRAY
};

}  // namespace

bool IsSystemColor(COLOR index) {
  return index == SYSCLR_HELPTEXT || index == SYSCLR_HELPBACKGROUND;
}

display::Pixel SystemColor(COLOR index) {
  if (index == SYSCLR_HELPBACKGROUND) return Rgb(0xFF, 0xFF, 0xFF);
  if (index == SYSCLR_HELPTEXT) return Rgb(0x00, 0x00, 0x80);
  return Rgb(0, 0, 0);
}

// `background` matters for CLR_DEFAULT alone, which gives white when it is true and black when
// false. An index outside 0 to 15 that is neither special nor a system colour gives black.
display::Pixel DefaultTableColor(COLOR index, bool background) {
  switch (index) {
    case CLR_WHITE: return Rgb(0xFF, 0xFF, 0xFF);
    case CLR_BLACK: return Rgb(0x00, 0x00, 0x00);
    case CLR_DEFAULT: return background ? kDefaultTable[CLR_BACKGROUND] : kDefaultTable[CLR_NEUTRAL];
    case CLR_TRUE: return Rgb(0xFF, 0xFF, 0xFF);
    case CLR_FALSE: return Rgb(0x00, 0x00, 0x00);
    default: break;
  }
  if (index >= 0 && index < 16) return kDefaultTable[index];
  if (IsSystemColor(index)) return SystemColor(index);
  return Rgb(0, 0, 0);
}

}  // namespace gpi

// ---- Colour calls of a presentation space ---------------------------------


BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG, LONG, PLONG) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  // The format is tested before the options, so LCOLF_RGB turns RGB mode on even when LCOL_RESET
  // is set as well. The stored colours stay as they are in either case, and a refused format
  // leaves the mode unchanged.
  if (lFormat == LCOLF_RGB) {
    ps->rgbMode = true;
  } else if (lFormat == LCOLF_DEFAULT || (flOptions & LCOL_RESET)) {
    ps->rgbMode = false;
  } else {
    return FALSE;  // loaded index tables are not supported
  }
  return TRUE;
}

BOOL GpiSetColor(HPS hps, COLOR clr) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  ps->color = clr;
  return TRUE;
}

COLOR GpiQueryColor(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  return ps ? ps->color : GPI_ALTERROR;
}

BOOL GpiSetBackColor(HPS hps, COLOR clr) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  ps->backColor = clr;
  return TRUE;
}

COLOR GpiQueryBackColor(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  return ps ? ps->backColor : GPI_ALTERROR;
}

LONG GpiQueryRGBColor(HPS hps, ULONG, COLOR clr) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return GPI_ALTERROR;
  // The pixel's 0x00RRGGBB layout is kept in the returned number: pure red comes back as 0xFF0000,
  // or 16711680.
  return static_cast<LONG>(gpi::ColorToPixel(*ps, clr));
}
