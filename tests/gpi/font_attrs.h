// The attribute record that asks for exactly the font a metrics record
// describes, as a program fills it from GpiQueryFonts.
#pragma once

#include <cstring>

#include "pm/gpi.h"

inline FATTRS AttrsFrom(const FONTMETRICS& m) {
  FATTRS a{};
  a.usRecordLength = sizeof(FATTRS);
  a.fsSelection = m.fsSelection;
  a.lMatch = m.lMatch;
  std::memcpy(a.szFacename, m.szFacename, FACESIZE);
  a.idRegistry = m.idRegistry;
  a.usCodePage = m.usCodePage;
  a.lMaxBaselineExt = m.lMaxBaselineExt;
  a.lAveCharWidth = m.lAveCharWidth;
  a.fsType = FATTR_TYPE_FIXED;
  return a;
}
