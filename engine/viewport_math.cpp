/*
 * Keeps the view rectangle, the top line and the scroll positions of a ViewState in step while the
 * window is resized, scrolled or made to follow the cursor. VertShift, HorzShift,
 * ShiftToShowCursor and ShiftToShowLines only work out a shift; MoveViewLines, MoveViewColumns and
 * ApplyViewShift carry one out, without clamping it. ComputeScrollRanges sets the limits that the
 * shifts are clamped to, so it has to run after the view's size or the line count changes. Since y
 * decreases downward, moving the view down subtracts from yTop and yBottom. The cell sizes are
 * divisors throughout and must be above zero.
 */
#include "engine/viewport_math.h"

#include <algorithm>

#include "engine/dump_line.h"
#include "engine/scroll_mapping.h"
#include "pm/win.h"

namespace {

constexpr int64_t kHorzPage = 8;

// Rounds v away from zero to a multiple of unit (unit > 0).
int64_t RoundAwayFromZero(int64_t v, int64_t unit) {
  // The remainder has the sign of v. With unit 16, 5 has remainder 5 and becomes 5 + 11 = 16; -5
  // has remainder -5 and becomes -5 - 11 = -16.
  const int64_t r = v % unit;
  if (r == 0) return v;
  return v > 0 ? v + (unit - r) : v + (-unit - r);
}

// Should the bounds cross, low wins, where std::clamp would be undefined.
int64_t Clamp(int64_t d, int64_t low, int64_t high) { return std::max(std::min(d, high), low); }

// Both digits must fit whole; a byte with one digit cut off by an edge does not count.
bool HexCellsVisible(const ViewState& v, int byte) {
  const int64_t left = int64_t{v.layout.HexCell(byte)} * v.charWidth;
  return left >= v.viewRect.xLeft && left + 2 * v.charWidth <= v.viewRect.xRight;
}

bool CharCellVisible(const ViewState& v, int byte) {
  const int64_t left = int64_t{v.layout.CharCell(byte)} * v.charWidth;
  return left >= v.viewRect.xLeft && left + v.charWidth <= v.viewRect.xRight;
}

// The bytes b in 0..15 for which visible(b) holds form one stretch; the
// column clamped into it, or -1 when it is empty.
template <typename Visible>
int32_t NearestIn(int32_t column, Visible visible) {
  // With bytes 4 to 9 visible, column 2 gives 4, column 12 gives 9 and column 6 stays.
  int first = -1, last = -1;
  for (int b = 0; b < kLineBytes; ++b) {
    if (!visible(b)) continue;
    if (first < 0) first = b;
    last = b;
  }
  if (first < 0) return -1;
  return std::clamp<int32_t>(column, first, last);
}

}  // namespace

int64_t LineWidth(const ViewState& v) { return int64_t{v.layout.lineCells} * v.charWidth; }

// areaHeight is zero or negative in a window too low for the dump, which counts as no lines.
int64_t VisibleLines(const ViewState& v) { return v.areaHeight > 0 ? v.areaHeight / v.lineHeight : 0; }

int64_t VisibleColumns(const ViewState& v) {
  const int64_t width = std::max<int64_t>(v.viewRect.xRight - v.viewRect.xLeft, 0);
  // Rounds up: 83 pixels of 8-pixel cells touch 11 columns.
  return (width + v.charWidth - 1) / v.charWidth;
}

void FitViewToClient(ViewState& v, SHORT cx, SHORT cy) {
  v.clientWidth = cx;
  // Set even without a file; the rectangle below is changed only when one is open.
  v.areaHeight = static_cast<SHORT>(cy - v.lineHeight - 2);
  if (v.fileHandle == kNoFile) return;
  v.viewRect.xRight = std::min(v.viewRect.xLeft + v.clientWidth, LineWidth(v));
  v.viewRect.yBottom = v.viewRect.yTop - v.areaHeight;
}

void RemeasureView(ViewState& v) {
  // Taken before the edges are overwritten. The view keeps its size in pixels; only its place is
  // worked out anew, from horzPos and topLine, which count cells and lines and so outlast a change
  // of cell size.
  const int64_t width = v.viewRect.xRight - v.viewRect.xLeft, height = v.viewRect.yTop - v.viewRect.yBottom;
  v.viewRect.xLeft = int64_t{v.horzPos} * v.charWidth;
  v.viewRect.xRight = v.viewRect.xLeft + width;
  v.viewRect.yTop = -v.topLine * v.lineHeight;
  v.viewRect.yBottom = v.viewRect.yTop - height;
  v.cursorRect = CursorHexRect(v);
}

bool ComputeScrollRanges(ViewState& v) {
  bool moved = false;
  const int64_t horzMax = std::max<int64_t>(v.layout.lineCells - VisibleColumns(v), 0);
  v.horzMax = static_cast<SHORT>(horzMax);
  if (v.horzPos > v.horzMax) {
    MoveViewColumns(v, v.horzMax - v.horzPos);
    moved = true;
  }

  // The whole empty lines that the view shows below the end of the dump
  // count as lines, so making a window that shows the end taller keeps the
  // view where it is.
  int64_t n = static_cast<int64_t>(v.lineCount);
  const int64_t dumpEnd = -n * v.lineHeight;
  if (dumpEnd > v.viewRect.yBottom) n += (dumpEnd - v.viewRect.yBottom) / v.lineHeight;
  // However the window was sized before, the view never starts below the
  // last line: a view that shows the end keeps its place, one that shows
  // nothing of the file comes back onto it.
  const int64_t lastLine = std::max<int64_t>(static_cast<int64_t>(v.lineCount) - 1, 0);
  // Has to be set before MoveViewLines runs, which maps the new top line with it.
  v.topLineMax = std::clamp<int64_t>(n - VisibleLines(v), 0, lastLine);
  v.vertMax = ScrollMaxFor(v.topLineMax);
  if (v.topLine > v.topLineMax) {
    MoveViewLines(v, v.topLineMax - v.topLine);
    moved = true;
  }
  // Needed even when the view stayed put, since the same top line can have another position in a
  // new range.
  v.vertPos = ScrollPosFor(v.topLine, v.topLineMax);
  return moved;
}

int64_t VertShift(const ViewState& v, USHORT command, SHORT sliderPos) {
  // At least one line, so that paging still moves when no whole line fits.
  const int64_t page = std::max<int64_t>(VisibleLines(v), 1);
  int64_t d = 0;
  switch (command) {
    case SB_LINEUP: d = -1; break;
    case SB_LINEDOWN: d = 1; break;
    case SB_PAGEUP: d = -page; break;
    case SB_PAGEDOWN: d = page; break;
    case SB_SLIDERTRACK:
      // The slider where the bar already shows the view stays on the view's
      // line, even where a scaled position stands for several lines.
      if (sliderPos != v.vertPos) d = LineForScrollPos(sliderPos, v.topLineMax) - v.topLine;
      break;
    default: break;
  }
  // Keeps topLine + d from 0 to topLineMax. The upper bound is never below 0, so a command to go
  // down cannot turn into a move up.
  return Clamp(d, -v.topLine, std::max<int64_t>(v.topLineMax - v.topLine, 0));
}

void MoveViewLines(ViewState& v, int64_t d) {
  v.viewRect.yTop -= d * v.lineHeight;
  v.viewRect.yBottom -= d * v.lineHeight;
  v.topLine += d;
  v.vertPos = ScrollPosFor(v.topLine, v.topLineMax);
}

int64_t HorzShift(const ViewState& v, USHORT command, SHORT sliderPos) {
  int64_t d = 0;
  switch (command) {
    case SB_LINELEFT: d = -1; break;
    case SB_LINERIGHT: d = 1; break;
    case SB_PAGELEFT: d = -kHorzPage; break;
    case SB_PAGERIGHT: d = kHorzPage; break;
    // The horizontal position is the column itself, so unlike VertShift no scaling is needed.
    case SB_SLIDERTRACK: d = int64_t{sliderPos} - v.horzPos; break;
    default: break;
  }
  return Clamp(d, -int64_t{v.horzPos}, std::max<int64_t>(int64_t{v.horzMax} - v.horzPos, 0));
}

void MoveViewColumns(ViewState& v, int64_t d) {
  v.viewRect.xLeft += d * v.charWidth;
  // Worked out afresh rather than shifted, because near the line's end the view may be narrower
  // than the client.
  v.viewRect.xRight = std::min(v.viewRect.xLeft + v.clientWidth, LineWidth(v));
  v.horzPos = static_cast<SHORT>(v.horzPos + d);
}

DocRect CursorHexRect(const ViewState& v) {
  DocRect r;
  r.xLeft = int64_t{v.layout.HexCell(v.cursorColumn)} * v.charWidth;
  r.xRight = r.xLeft + 2 * v.charWidth;
  r.yBottom = -(v.cursorLine + 1) * v.lineHeight;
  r.yTop = r.yBottom + v.lineHeight;
  return r;
}

// Being cut off in part counts as outside. This reads the stored cursorRect, not the present
// cursor line and column.
bool CursorOutsideHeight(const ViewState& v) {
  return v.cursorRect.yTop > v.viewRect.yTop || v.cursorRect.yBottom < v.viewRect.yBottom;
}

bool CursorOutsideWidth(const ViewState& v) {
  return v.cursorRect.xLeft < v.viewRect.xLeft || v.cursorRect.xRight > v.viewRect.xRight;
}

int64_t CursorLineAfterVertScroll(const ViewState& v, int64_t d) {
  const int64_t last = std::max<int64_t>(static_cast<int64_t>(v.lineCount) - 1, 0);
  return std::clamp<int64_t>(v.cursorLine + d, 0, last);
}

int32_t CursorColumnAfterHorzScroll(const ViewState& v) {
  int32_t c = NearestIn(v.cursorColumn, [&](int b) { return HexCellsVisible(v, b); });
  if (c >= 0) return c;
  c = NearestIn(v.cursorColumn, [&](int b) { return CharCellVisible(v, b); });
  if (c >= 0) return c;
  const int64_t leftCell = v.viewRect.xLeft / v.charWidth;
  // A byte takes three cells in the hex part, so a left edge 7 cells past hexStart gives byte 2.
  // An edge before hexStart or past the last byte is brought into 0 to 15 by the clamp.
  const int64_t byte = leftCell >= v.layout.charStart ? leftCell - v.layout.charStart : (leftCell - v.layout.hexStart) / 3;
  return static_cast<int32_t>(std::clamp<int64_t>(byte, 0, kLineBytes - 1));
}

CursorInversion CursorInversionRects(const ViewState& v) {
  CursorInversion out;
  const DocRect& view = v.viewRect;
  const DocRect hex = CursorHexRect(v);
  const int64_t left = std::max(hex.xLeft, view.xLeft), right = std::min(hex.xRight, view.xRight);
  const int64_t bottom = std::max(hex.yBottom, view.yBottom), top = std::min(hex.yTop, view.yTop);
  if (bottom >= top) return out;  // the cursor's line is out of view: neither rectangle shows
  // Window coordinates count from the view's lower left corner, with y upward.
  const LONG winBottom = static_cast<LONG>(bottom - view.yBottom), winTop = static_cast<LONG>(top - view.yBottom);
  if (left < right) {
    out.hex = RECTL{static_cast<LONG>(left - view.xLeft), winBottom, static_cast<LONG>(right - view.xLeft), winTop};
    out.hexVisible = true;
  }
  const int64_t charLeft = int64_t{v.layout.CharCell(v.cursorColumn)} * v.charWidth;
  // One pixel wider than the cell that CharCellVisible tests, unless the view's edge cuts it.
  const int64_t cl = std::max(charLeft, view.xLeft), cr = std::min(charLeft + v.charWidth + 1, view.xRight);
  if (cl < cr) {
    out.chr = RECTL{static_cast<LONG>(cl - view.xLeft), winBottom, static_cast<LONG>(cr - view.xLeft), winTop};
    out.chrVisible = true;
  }
  return out;
}

ViewShift ShiftToShowCursor(const ViewState& v) {
  const DocRect& c = v.cursorRect;
  const DocRect& view = v.viewRect;
  ViewShift s;
  if (c.xLeft >= view.xLeft && c.xRight <= view.xRight && c.yTop <= view.yTop && c.yBottom >= view.yBottom) return s;
  if (c.xLeft < view.xLeft) s.dx = view.xLeft - c.xLeft;
  // In a view narrower than the two digits both tests can hold; this later one then decides.
  if (c.xRight > view.xRight) s.dx = view.xRight - c.xRight;
  if (c.yTop > view.yTop) s.dy = view.yTop - c.yTop;
  if (c.yBottom < view.yBottom) s.dy = view.yBottom - c.yBottom;
  // An area lower than a line shows no whole line: the cursor's line goes
  // to the top, where the view shows as much of it as it can.
  if (VisibleLines(v) == 0) s.dy = view.yTop - c.yTop;
  s.dx = RoundAwayFromZero(s.dx, v.charWidth);
  // Rounding away from zero brings the whole line in and keeps the view on line boundaries. With
  // 16-pixel lines, a cursor 40 pixels below the view gives dy = 48, three lines.
  s.dy = RoundAwayFromZero(s.dy, v.lineHeight);
  return s;
}

ViewShift ShiftToShowLines(const ViewState& v, int64_t first, int64_t last) {
  ViewShift s;
  const int64_t visible = VisibleLines(v);
  if (visible == 0 || last < v.topLine + visible) return s;
  const int64_t top = std::min({last - visible + 1, first, v.topLineMax});
  if (top > v.topLine) s.dy = (top - v.topLine) * v.lineHeight;
  return s;
}

void ApplyViewShift(ViewState& v, const ViewShift& s) {
  v.viewRect.yTop -= s.dy;
  v.viewRect.yBottom -= s.dy;
  v.viewRect.xLeft -= s.dx;
  v.viewRect.xRight = std::min(v.viewRect.xLeft + v.clientWidth, LineWidth(v));
  // Exact, as both shift functions return whole lines; a part of a line would be lost here and
  // part topLine from yTop.
  v.topLine += s.dy / v.lineHeight;
  // dx is the picture's movement, so a positive one takes the view toward column 0.
  v.horzPos = static_cast<SHORT>(v.horzPos - s.dx / v.charWidth);
  v.vertPos = ScrollPosFor(v.topLine, v.topLineMax);
}
