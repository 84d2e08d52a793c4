// Graphics services: presentation spaces, colours and colour tables, fonts
// and character strings.
#pragma once

#include "pm/types.h"

// Lets a program draw text in a window through a presentation space, an HPS handle that
// GpiCreatePS hands out and GpiDestroyPS takes back. Colour, position and character set are set on
// that handle by separate calls, and the string calls, which have no colour or font argument, come
// after them. A font is described in an FATTRS, bound to a local id by GpiCreateLogFont and chosen
// with GpiSetCharSet. The font records have fixed sizes, which the assertions check at compile
// time.
inline constexpr LONG GPI_ERROR = 0;
inline constexpr LONG GPI_OK = 1;
// Nonzero like GPI_OK, so a bare truth test of a LONG result cannot tell this failure from
// success.
inline constexpr LONG GPI_ALTERROR = -1;

// GpiCreatePS options.
inline constexpr ULONG PU_ARBITRARY = 0x0004;
// One value of each group is ORed into flOptions: PU_PELS | GPIT_MICRO | GPIA_ASSOC is 0x5008.
// GPIT_NORMAL and GPIA_NOASSOC are 0, so no & test can find them.
inline constexpr ULONG PU_PELS = 0x0008;
inline constexpr ULONG GPIT_NORMAL = 0x0000;
inline constexpr ULONG GPIT_MICRO = 0x1000;
inline constexpr ULONG GPIA_NOASSOC = 0x0000;
inline constexpr ULONG GPIA_ASSOC = 0x4000;

HPS GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlSize, ULONG flOptions);
BOOL GpiDestroyPS(HPS hps);

// Colours: the default colour table of indexes, or RGB values after
// GpiCreateLogColorTable with LCOLF_RGB.
inline constexpr COLOR CLR_FALSE = -5;
// The colours below zero are special values and not table indexes, which run from 0 to 15 here.
// COLOR must stay signed for them: as an unsigned value -4 would be 0xFFFFFFFC.
inline constexpr COLOR CLR_TRUE = -4;
inline constexpr COLOR CLR_DEFAULT = -3;
inline constexpr COLOR CLR_WHITE = -2;
inline constexpr COLOR CLR_BLACK = -1;
inline constexpr COLOR CLR_BACKGROUND = 0;
// After GpiCreateLogColorTable with LCOLF_RGB the same number 1 is read as RGB 0x000001, nearly
// black, so CLR_ indexes and RGB values must not be mixed.
inline constexpr COLOR CLR_BLUE = 1;
inline constexpr COLOR CLR_RED = 2;
inline constexpr COLOR CLR_PINK = 3;
inline constexpr COLOR CLR_GREEN = 4;
inline constexpr COLOR CLR_CYAN = 5;
inline constexpr COLOR CLR_YELLOW = 6;
inline constexpr COLOR CLR_NEUTRAL = 7;
inline constexpr COLOR CLR_DARKGRAY = 8;
inline constexpr COLOR CLR_DARKBLUE = 9;
inline constexpr COLOR CLR_DARKRED = 10;
inline constexpr COLOR CLR_DARKPINK = 11;
inline constexpr COLOR CLR_DARKGREEN = 12;
inline constexpr COLOR CLR_DARKCYAN = 13;
inline constexpr COLOR CLR_BROWN = 14;
inline constexpr COLOR CLR_PALEGRAY = 15;

inline constexpr ULONG LCOL_RESET = 0x0001;
inline constexpr ULONG LCOL_REALIZABLE = 0x0002;
inline constexpr ULONG LCOL_PURECOLOR = 0x0004;
// The LCOLF_ formats are numbers to compare, not bits like the LCOL_ options: LCOLF_RGB is 3,
// which is also LCOLF_INDRGB | LCOLF_CONSECRGB.
inline constexpr LONG LCOLF_DEFAULT = 0;
inline constexpr LONG LCOLF_INDRGB = 1;
inline constexpr LONG LCOLF_CONSECRGB = 2;
inline constexpr LONG LCOLF_RGB = 3;

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount,
                            PLONG alTable);
BOOL GpiSetColor(HPS hps, COLOR clr);
COLOR GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, COLOR clr);
COLOR GpiQueryBackColor(HPS hps);
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, COLOR clr);

BOOL GpiMove(HPS hps, PPOINTL pptl);
BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptl);

// Character strings.
inline constexpr ULONG CHS_OPAQUE = 0x0001;
inline constexpr ULONG CHS_VECTOR = 0x0002;
inline constexpr ULONG CHS_LEAVEPOS = 0x0008;
inline constexpr ULONG CHS_CLIP = 0x0010;

LONG GpiCharString(HPS hps, LONG cchString, PCSZ pchString);
// Takes its start point as an argument, where GpiCharString begins at the current position that
// GpiMove sets.
LONG GpiCharStringAt(HPS hps, PPOINTL pptlStart, LONG cchString, PCSZ pchString);
LONG GpiCharStringPos(HPS hps, PRECTL prclRect, ULONG flOptions, LONG cchString, PCSZ pchString,
                      PLONG alAdx);

// Fonts.
inline constexpr ULONG QF_PUBLIC = 0x0001;
inline constexpr ULONG QF_PRIVATE = 0x0002;
inline constexpr LONG FONT_DEFAULT = 1;
inline constexpr LONG FONT_MATCH = 2;
inline constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
inline constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
inline constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
inline constexpr USHORT FATTR_SEL_BOLD = 0x0020;
inline constexpr USHORT FATTR_TYPE_FIXED = 0x0002;  // fsType of FATTRS
// The bit differs from the one in FATTRS, so fsType cannot be copied from one record to the other:
// 0x0001 here has to become 0x0002 there.
inline constexpr USHORT FM_TYPE_FIXED = 0x0001;      // fsType of FONTMETRICS
inline constexpr USHORT FM_DEFN_OUTLINE = 0x0001;
inline constexpr int FACESIZE = 32;

struct FONTMETRICS {
  // The fields are ordered so that no padding arises: 64 name bytes and two USHORTs end at 68,
  // twelve LONGs at 116, eighteen 16-bit fields at 152, twelve LONGs at 200, and the last two
  // SHORTs and lMatch at 208. One more 16-bit field would shift the LONGs behind it.
  CHAR szFamilyname[FACESIZE];
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lEmHeight;
  LONG lXHeight;
  LONG lMaxAscender;
  LONG lMaxDescender;
  LONG lLowerCaseAscent;
  LONG lLowerCaseDescent;
  LONG lInternalLeading;
  LONG lExternalLeading;
  LONG lAveCharWidth;
  LONG lMaxCharInc;
  LONG lEmInc;
  LONG lMaxBaselineExt;
  SHORT sCharSlope;
  SHORT sInlineDir;
  SHORT sCharRot;
  USHORT usWeightClass;
  USHORT usWidthClass;
  SHORT sXDeviceRes;
  SHORT sYDeviceRes;
  SHORT sFirstChar;
  SHORT sLastChar;
  SHORT sDefaultChar;
  SHORT sBreakChar;
  SHORT sNominalPointSize;
  SHORT sMinimumPointSize;
  SHORT sMaximumPointSize;
  USHORT fsType;
  USHORT fsDefn;
  USHORT fsSelection;
  USHORT fsCapabilities;
  LONG lSubscriptXSize;
  LONG lSubscriptYSize;
  LONG lSubscriptXOffset;
  LONG lSubscriptYOffset;
  LONG lSuperscriptXSize;
  LONG lSuperscriptYSize;
  LONG lSuperscriptXOffset;
  LONG lSuperscriptYOffset;
  LONG lUnderscoreSize;
  LONG lUnderscorePosition;
  LONG lStrikeoutSize;
  LONG lStrikeoutPosition;
  SHORT sKerningPairs;
  SHORT sFamilyClass;
  LONG lMatch;
};
static_assert(sizeof(FONTMETRICS) == 208);
using PFONTMETRICS = FONTMETRICS*;

struct FATTRS {
  USHORT usRecordLength;
  USHORT fsSelection;
  // Takes the lMatch of a FONTMETRICS that GpiQueryFonts returned, to ask for exactly that font.
  LONG lMatch;
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lMaxBaselineExt;
  LONG lAveCharWidth;
  USHORT fsType;
  USHORT fsFontUse;
};
static_assert(sizeof(FATTRS) == 56);
using PFATTRS = FATTRS*;

// An 8-character logical font name, not NUL-terminated.
struct STR8 {
  // A full name leaves no room for a NUL, so string functions such as strlen would read past these
  // eight bytes.
  CHAR c[8];
};
using PSTR8 = const CHAR*;

BOOL GpiLoadFonts(HAB hab, PCSZ pszFilename);
BOOL GpiUnloadFonts(HAB hab, PCSZ pszFilename);
// Fills up to *pcFonts records and sets *pcFonts to the number filled;
// returns the number of matching fonts that were not returned.
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG pcFonts, LONG cbMetrics,
                   PFONTMETRICS afmMetrics);
LONG GpiCreateLogFont(HPS hps, PSTR8 pName, LONG lLcid, PFATTRS pfatAttrs);
BOOL GpiDeleteSetId(HPS hps, LONG lLcid);
BOOL GpiSetCharSet(HPS hps, LONG lLcid);
LONG GpiQueryCharSet(HPS hps);
BOOL GpiQueryFontMetrics(HPS hps, LONG cbMetrics, PFONTMETRICS pfmMetrics);
