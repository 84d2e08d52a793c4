/*
 * Measures, shortens and paints the status text. PaintStatusLine splits the text into lines at
 * newlines and into fields at tabs, then FieldStarts places the fields by the widest form of their
 * templates, so that they stay put as digits change. Both shortening functions share the binary
 * search in MostThatFits, and all widths come through a TextWidth function, which keeps the layout
 * apart from the drawing.
 */
#include "shell/status_paint.h"

#include <algorithm>

#include "engine/status_text.h"
#include "pm/gpi.h"

namespace {

constexpr COLOR kFace = CLR_PALEGRAY;
constexpr char kEllipsis[] = "...";
// The room between fields: two digits' width (a measured run of blanks
// would lose its trailing blanks).
constexpr char kGap[] = "00";
constexpr int kLines = 3;

// Empty parts are kept, so a field's index still matches its template: "a\t\tb" gives "a", "" and
// "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The widest of `digits` in the current font.
char Widest(const TextWidth& width, const char* digits) {
  char widest = digits[0];
  LONG most = -1;
  for (const char* d = digits; *d != '\0'; ++d) {
    const LONG w = width(std::string(1, *d));
    // The strict comparison keeps the first of equally wide digits; starting from -1 lets the
    // first digit count whatever its width.
    if (w > most) most = w, widest = *d;
  }
  return widest;
}

// A template as its widest text: its digit places filled with the widest digits.
std::string WidestForm(std::string form, char hex, char decimal) {
  std::replace(form.begin(), form.end(), kHexPlace, hex);
  std::replace(form.begin(), form.end(), kDecimalPlace, decimal);
  return form;
}

}  // namespace

LONG MeasureText(HPS hps, const std::string& text) {
  if (text.empty()) return 0;
  RECTL r{0, 0, 0x7FFF, 0x7FFF};
  // DT_QUERYEXTENT measures without drawing and sets the rectangle to the text's extent; the
  // rectangle starts out very large so that it does not limit the result.
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &r, CLR_BLACK, kFace, DT_LEFT | DT_QUERYEXTENT);
  return r.xRight - r.xLeft;
}

// Finds the largest n up to most for which fits(n) holds. The answers must go from true to false
// once as n grows. Zero is returned untested when nothing larger fits, so the caller must handle
// that case.
size_t MostThatFits(size_t most, const std::function<bool(size_t)>& fits) {
  size_t low = 0, high = most;
  while (low < high) {
    // Rounds up so that the range shrinks on every turn: with low 3 and high 4, mid is 4, while
    // rounding down would give 3 and repeat for ever if 3 fits.
    const size_t mid = (low + high + 1) / 2;
    if (fits(mid)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

std::string FitWithEllipsis(const std::string& text, LONG room, const TextWidth& width) {
  if (width(text) <= room) return text;
  // The longest start that fits: the width only grows with the length.
  const size_t low =
      MostThatFits(text.size(), [&](size_t n) { return width(text.substr(0, n) + kEllipsis) <= room; });
  // Zero may mean that the bare ellipsis fits or that it does not; in the second case nothing is
  // shown.
  if (low == 0 && width(kEllipsis) > room) return {};
  std::string cut = text.substr(0, low);
  // Drops blanks before the ellipsis. For a start of nothing but blanks the search gives npos, and
  // npos + 1 wraps to 0, which erases it all.
  cut.erase(cut.find_last_not_of(' ') + 1);
  return cut + kEllipsis;
}

std::string FitMiddle(const std::string& before, const std::string& middle, const std::string& after, LONG room,
                      const TextWidth& width) {
  if (width(before + middle + after) <= room) return before + middle + after;
  const size_t keep = MostThatFits(
      middle.size(), [&](size_t n) { return width(before + CutInMiddle(middle, n) + after) <= room; });
  // When even an empty middle is too wide, the text is returned too wide, since before and after
  // are not cut.
  return before + CutInMiddle(middle, keep) + after;
}

std::vector<LONG> FieldStarts(const std::vector<std::string>& fields, const std::vector<std::string>& templates,
                              LONG left, LONG gap, const TextWidth& width) {
  std::vector<LONG> starts;
  LONG x = left;
  for (size_t i = 0; i < fields.size(); ++i) {
    starts.push_back(x);
    const LONG own = width(fields[i]);
    // A field takes the larger of its own and its template's width. With left 4, gap 10, a field
    // 30 wide and a template 40 wide, the next field starts at 54.
    x += (i < templates.size() ? std::max(width(templates[i]), own) : own) + gap;
  }
  return starts;
}

void PaintStatusLine(HWND hwnd, const std::string& text, uint64_t fileSize) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL box{};
  WinQueryWindowRect(hwnd, &box);
  WinFillRect(hps, &box, kFace);
  // The y axis runs upward, so this is the topmost row of the pane, drawn as its edge.
  RECTL edge{box.xLeft, box.yTop - 1, box.xRight, box.yTop};
  WinFillRect(hps, &edge, CLR_DARKGRAY);
  const TextWidth width = [hps](const std::string& s) { return MeasureText(hps, s); };
  const char hex = Widest(width, "0123456789ABCDEF");
  const char decimal = Widest(width, "0123456789");
  const StatusTemplates templates = TemplatesFor(fileSize);
  // The third line has no templates, so its fields are placed by their own widths.
  const std::vector<std::string>* lineTemplates[kLines] = {&templates.first, &templates.second, nullptr};
  // The 2 leaves out the edge row and one spare: a pane 50 high gives lines of 16.
  const LONG lineHeight = (box.yTop - box.yBottom - 2) / kLines;
  const LONG right = box.xRight - kStatusMargin;
  const std::vector<std::string> lines = Split(text, '\n');
  for (int line = 0; line < kLines && line < static_cast<int>(lines.size()); ++line) {
    const std::vector<std::string> fields = Split(lines[line], '\t');
    std::vector<std::string> widest;
    if (lineTemplates[line] != nullptr)
      for (const std::string& form : *lineTemplates[line]) widest.push_back(WidestForm(form, hex, decimal));
    const std::vector<LONG> starts = FieldStarts(fields, widest, box.xLeft + kStatusMargin, width(kGap), width);
    const LONG top = box.yTop - 1 - line * lineHeight;
    for (size_t i = 0; i < fields.size(); ++i) {
      const std::string shown = FitWithEllipsis(fields[i], right - starts[i], width);
      // An empty result ends the line, so fields further right are not drawn once the room has run
      // out.
      if (shown.empty()) break;
      RECTL r{starts[i], top - lineHeight, right, top};
      WinDrawText(hps, static_cast<SHORT>(shown.size()), shown.c_str(), &r, CLR_BLACK, kFace, DT_LEFT | DT_VCENTER);
    }
  }
  WinEndPaint(hps);
}
