/*
 * Detects column layout in a help text, expands its tabs into a copy and selects a fixed-pitch
 * font to draw it with. The two text scans restart their column state at each CR or LF. The font
 * object changes the presentation space in its constructor and undoes that in its destructor, so
 * it must not outlive the space.
 */
#include "help/help_columns.h"

#include "support/face_attrs.h"
#include "support/shell_handles.h"

namespace {

constexpr ULONG kTabStop = 8;
constexpr LONG kHelpFontId = 201;  // beside the dump font's 200
constexpr LONG kMaxFaces = 32;
// A logical font name is a field of eight characters, hence the trailing blank.
constexpr char kHelpFontName[] = "helpfix ";

bool IsBlank(BYTE c) { return c == ' '; }
bool EndsLine(BYTE c) { return c == '\r' || c == '\n'; }

// The fixed-pitch face of the host's resolution with the highest line no
// higher than lineHeight; -1 when there is none.
LONG FindFixedFace(const FONTMETRICS* faces, LONG count, LONG lineHeight) {
  LONG best = -1;
  for (LONG i = 0; i < count; ++i) {
    const FONTMETRICS& f = faces[i];
    if (!(f.fsType & FM_TYPE_FIXED) || f.lMaxBaselineExt < 1 || f.lMaxBaselineExt > lineHeight) continue;
    if (f.sXDeviceRes != faces[0].sXDeviceRes || f.sYDeviceRes != faces[0].sYDeviceRes) continue;
    // With lineHeight 16 and faces 13, 16 and 20 high, the 16 wins; on a tie the earlier face
    // stays.
    if (best < 0 || f.lMaxBaselineExt > faces[best].lMaxBaselineExt) best = i;
  }
  return best;
}

}  // namespace

bool AlignsWithBlanks(const BYTE* text, ULONG size) {
  ULONG blanks = 0;
  bool inkBefore = false;  // a character that is not blank earlier on the line
  for (ULONG i = 0; i < size; ++i) {
    const BYTE c = text[i];
    if (c == '\t') return true;
    if (EndsLine(c)) {
      blanks = 0;
      inkBefore = false;
    } else if (IsBlank(c)) {
      ++blanks;
    } else {
      // Blanks count only once ink follows them: "F1  Help" matches at the H, while indentation
      // and trailing blanks do not.
      if (inkBefore && blanks >= 2) return true;
      inkBefore = true;
      blanks = 0;
    }
  }
  return false;
}

std::string WithTabsExpanded(const BYTE* text, ULONG size) {
  std::string out;
  out.reserve(size);
  ULONG column = 0;
  for (ULONG i = 0; i < size; ++i) {
    const char c = static_cast<char>(text[i]);
    if (c == '\t') {
      // A tab gives at least one blank: from column 3 it adds five, from column 8 a full eight.
      do out.push_back(' ');
      while (++column % kTabStop != 0);
      continue;
    }
    out.push_back(c);
    column = EndsLine(text[i]) ? 0 : column + 1;
  }
  return out;
}

FixedPitchHelpFont::FixedPitchHelpFont(HPS hps, LONG lineHeight) : hps_(hps) {
  GpiLoadFonts(shell.hab, "COURIER");
  FONTMETRICS faces[kMaxFaces]{};
  LONG count = kMaxFaces;
  GpiQueryFonts(hps, QF_PUBLIC | QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), faces);
  if (count > kMaxFaces) count = kMaxFaces;
  const LONG chosen = FindFixedFace(faces, count, lineHeight);
  if (chosen < 0) return;
  const FONTMETRICS& face = faces[chosen];
  FATTRS attrs = FixedFaceAttrs(face);
  if (GpiCreateLogFont(hps, kHelpFontName, kHelpFontId, &attrs) == GPI_ERROR) return;
  chosen_ = GpiSetCharSet(hps, kHelpFontId) != FALSE;
}

FixedPitchHelpFont::~FixedPitchHelpFont() {
  if (!chosen_) return;
  // The default font must be selected first, because a font set that is still selected cannot be
  // deleted.
  GpiSetCharSet(hps_, 0);
  GpiDeleteSetId(hps_, kHelpFontId);
}
