#include "shell/font_setup.h"

#include "engine/view_state.h"
#include "support/face_attrs.h"
#include "support/shell_handles.h"

LONG FindDumpFont(const FONTMETRICS* fonts, LONG count) {
  if (count <= 0) return -1;
  for (LONG i = 0; i < count; ++i) {
    const FONTMETRICS& f = fonts[i];
    // The first font listed sets the resolution the others must match, so an empty list has to be
    // turned away before this read.
    if (f.sXDeviceRes != fonts[0].sXDeviceRes || f.sYDeviceRes != fonts[0].sYDeviceRes) continue;
    if (f.sNominalPointSize != kDumpPointSize) continue;
    // A cell must have a size, or nothing could be laid out in it.
    if (f.lMaxCharInc < 1 || f.lMaxBaselineExt < 1) continue;
    return i;
  }
  return -1;
}

FATTRS DumpFontAttrs(const FONTMETRICS& font) {
  FATTRS a = FixedFaceAttrs(font);
  a.fsSelection = font.fsSelection;
  return a;
}

bool QueryDumpFont(HPS hps, FONTMETRICS& font) {
  GpiLoadFonts(shell.hab, "COURIER");
  FONTMETRICS fonts[kMaxFontRecords]{};
  LONG count = kMaxFontRecords;
  GpiQueryFonts(hps, QF_PUBLIC | QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), fonts);
  if (count > kMaxFontRecords) count = kMaxFontRecords;
  const LONG chosen = FindDumpFont(fonts, count);
  if (chosen < 0) return false;
  font = fonts[chosen];
  return true;
}

LONG SelectDumpFont(HPS hps, LONG lcid, FONTMETRICS& font) {
  if (!QueryDumpFont(hps, font)) return 0;
  // A font made before (at another resolution) gives up its id.
  GpiDeleteSetId(hps, lcid);
  FATTRS attrs = DumpFontAttrs(font);
  const LONG result = GpiCreateLogFont(hps, kDumpFontName, lcid, &attrs);
  GpiSetCharSet(hps, lcid);
  return result;
}

namespace {

// The dump font in hps as lcid, its cell viewState's; 0 when no font fits.
LONG TakeDumpFont(HPS hps, LONG lcid) {
  FONTMETRICS font{};
  const LONG result = SelectDumpFont(hps, lcid, font);
  if (result == 0) return 0;
  viewState.charWidth = static_cast<SHORT>(font.lMaxCharInc);
  viewState.lineHeight = static_cast<SHORT>(font.lMaxBaselineExt);
  viewState.descender = static_cast<SHORT>(font.lMaxDescender);
  return result;
}

}  // namespace

LONG SetUpFont(HPS hps, LONG lcid) {
  const LONG result = TakeDumpFont(hps, lcid);
  if (result == 0) return 0;
  // The first WM_SIZE was handled with a line height of 1.
  viewState.areaHeight = static_cast<SHORT>(viewState.areaHeight - (viewState.lineHeight - 1));
  return result;
}

LONG SetUpFontAgain(HPS hps, LONG lcid) { return TakeDumpFont(hps, lcid); }
