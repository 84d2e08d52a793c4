// The FONTMETRICS record of a face at one size, as GpiQueryFonts and
// GpiQueryFontMetrics report it.
#include <algorithm>
#include <cstring>

#include "platform/gpi/font_catalog.h"

namespace gpi {

namespace {

constexpr USHORT kFmSelItalic = 0x0001;
constexpr USHORT kFmSelBold = 0x0020;

// Zeroing the whole field and copying at most FACESIZE - 1 bytes keeps the name terminated; a
// longer one is cut at that byte count.
void CopyName(CHAR (&dest)[FACESIZE], const std::string& name) {
  std::memset(dest, 0, FACESIZE);
  std::memcpy(dest, name.data(), std::min<size_t>(name.size(), FACESIZE - 1));
}

// Out-of-range values stick at the nearest limit instead of wrapping: 40000 becomes 32767.
SHORT Short(int v) { return static_cast<SHORT>(std::clamp(v, -32768, 32767)); }

}  // namespace

// Font-wide values come from the face's metrics, while the lower-case extents are measured on the
// glyphs of 'd' and 'p'. `match` is stored unchanged.
FONTMETRICS DescribeFace(FontFace& face, const FontSource& source, FaceRole role, Resolution res,
                         LONG match) {
  const FaceMetrics& fm = face.Metrics();
  FONTMETRICS m{};
  std::string family = source.family.empty()
                           ? std::string(role == FaceRole::Courier ? "Courier" : "Helv")
                           : source.family;
  CopyName(m.szFamilyname, family);
  CopyName(m.szFacename, family);
  m.idRegistry = 0;
  m.usCodePage = 850;
  m.lEmHeight = fm.emHeight;
  m.lXHeight = fm.xHeight;
  m.lMaxAscender = fm.ascender;
  m.lMaxDescender = fm.descender;
  const GlyphImage& d = face.Glyph('d');
  const GlyphImage& p = face.Glyph('p');
  m.lLowerCaseAscent = d.top;
  // `top` counts the rows above the baseline, so the rest hang below it: 10 rows with a top of 7
  // give a descent of 3.
  m.lLowerCaseDescent = std::max(0, p.rows - p.top);
  m.lMaxBaselineExt = fm.ascender + fm.descender;
  // An ascender of 12 and a descender of 3 over an em of 13 leave 2; a face shorter than its em
  // gives 0, not a negative leading.
  m.lInternalLeading = std::max<LONG>(0, m.lMaxBaselineExt - fm.emHeight);
  m.lExternalLeading = 0;
  m.lAveCharWidth = fm.averageWidth;
  m.lMaxCharInc = fm.maxAdvance;
  m.lEmInc = face.Advance('M');
  m.usWeightClass = fm.weightClass;
  m.usWidthClass = 5;
  m.sXDeviceRes = Short(res.x);
  m.sYDeviceRes = Short(res.y);
  // Character range of code page 850; the default and break characters
  // are given relative to the first, as the record defines them.
  m.sFirstChar = 32;
  // Relative to 32, so 223 here stands for code 255.
  m.sLastChar = 255 - 32;
  m.sDefaultChar = '.' - 32;
  m.sBreakChar = 0;
  // In tenths of a point: 10 points are reported as 100. Minimum and maximum repeat it, since the
  // record describes one size.
  m.sNominalPointSize = Short(face.PointSize() * 10);
  m.sMinimumPointSize = m.sNominalPointSize;
  m.sMaximumPointSize = m.sNominalPointSize;
  m.fsType = fm.fixedPitch ? FM_TYPE_FIXED : 0;
  // Listed at fixed sizes, like bitmap fonts: no outline definition.
  m.fsDefn = 0;
  m.fsSelection = static_cast<USHORT>((fm.italic ? kFmSelItalic : 0) | (fm.bold ? kFmSelBold : 0));
  m.fsCapabilities = 0;
  // Integer division rounds down: an em of 13 gives 39 / 5 = 7.
  m.lSubscriptXSize = fm.emHeight * 3 / 5;
  m.lSubscriptYSize = fm.emHeight * 3 / 5;
  m.lSubscriptXOffset = 0;
  m.lSubscriptYOffset = fm.descender;
  m.lSuperscriptXSize = fm.emHeight * 3 / 5;
  m.lSuperscriptYSize = fm.emHeight * 3 / 5;
  m.lSuperscriptXOffset = 0;
  m.lSuperscriptYOffset = fm.xHeight;
  m.lUnderscoreSize = fm.underlineThickness;
  m.lUnderscorePosition = fm.underlinePosition;
  m.lStrikeoutSize = fm.underlineThickness;
  // At least 1, even when the x-height is 0 or 1.
  m.lStrikeoutPosition = std::max<LONG>(1, fm.xHeight / 2);
  m.sKerningPairs = 0;
  m.sFamilyClass = 0;
  m.lMatch = match;
  return m;
}

}  // namespace gpi
