/*
 * Copies a listed face's identity and size into zeroed attributes, so fields not set here stay 0.
 */
#include "support/face_attrs.h"

#include <cstring>

FATTRS FixedFaceAttrs(const FONTMETRICS& face) {
  FATTRS a{};
  a.usRecordLength = sizeof(FATTRS);
  a.lMatch = face.lMatch;
  std::memcpy(a.szFacename, face.szFacename, sizeof(a.szFacename));
  a.idRegistry = face.idRegistry;
  a.usCodePage = face.usCodePage;
  a.lMaxBaselineExt = face.lMaxBaselineExt;
  a.lAveCharWidth = face.lAveCharWidth;
  a.fsType = FATTR_TYPE_FIXED;
  return a;
}
