// Choosing the dump's font: the first 8-point font at the device resolution
// of the first font listed, created as logical font 200 ("myfont  ") and
// selected in the client's presentation space.  Its maximum advance,
// baseline extent and descender become the cell.
#pragma once

#include "pm/gpi.h"

inline constexpr LONG kMaxFontRecords = 24;
inline constexpr SHORT kDumpPointSize = 80;  // tenths of a point
inline constexpr char kDumpFontName[] = "myfont  ";

// The index of the font to use among count records, or -1 when none fits.
LONG FindDumpFont(const FONTMETRICS* fonts, LONG count);

// The attribute record for creating that font.
FATTRS DumpFontAttrs(const FONTMETRICS& font);

// The metrics of the font that SetUpFont chooses, without setting it up;
// false when none fits.
bool QueryDumpFont(HPS hps, FONTMETRICS& font);

// Creates that font in hps as lcid (replacing a font of that id) and
// selects it; its metrics in `font`.  GpiCreateLogFont's result, or 0 when
// none fits (hps then stays as it was).
LONG SelectDumpFont(HPS hps, LONG lcid, FONTMETRICS& font);

// Sets the font up in hps as lcid and the cell size in viewState.  Returns
// GpiCreateLogFont's result, or 0 when no suitable font was found (the cell
// then stays as it is).
LONG SetUpFont(HPS hps, LONG lcid);

// After the device's resolution changed: the font chosen again at the new
// one replaces lcid in hps, and its cell becomes viewState's (the caller
// fits the view to the client again).  0 when none fits (the old font and
// cell then stay).
LONG SetUpFontAgain(HPS hps, LONG lcid);
