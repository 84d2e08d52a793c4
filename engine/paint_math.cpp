#include "engine/paint_math.h"

#include <algorithm>

#include "engine/dump_line.h"

namespace {

LONG WindowX(const ViewState& v, int64_t cell) { return static_cast<LONG>(cell * v.charWidth - v.viewRect.xLeft); }

}  // namespace

DocRect DumpPartToPaint(const ViewState& v, const RECTL& r) {
  const DocRect& view = v.viewRect;
  DocRect d{r.xLeft + view.xLeft, r.yBottom + view.yBottom, r.xRight + view.xLeft, r.yTop + view.yBottom};
  d.xLeft = std::max(d.xLeft, view.xLeft);
  d.yBottom = std::max(d.yBottom, view.yBottom);
  d.xRight = std::min(d.xRight, view.xRight);
  d.yTop = std::min(d.yTop, view.yTop);
  // Ten lines of height 16 stop the rectangle at -160; one wholly below that comes out with
  // yBottom above yTop.
  d.yBottom = std::max(d.yBottom, -static_cast<int64_t>(v.lineCount) * v.lineHeight);
  return d;
}

int64_t FirstLineToPaint(const ViewState& v, const DocRect& d) { return -d.yTop / v.lineHeight; }

CellSpan DumpCellsToDraw(const ViewState& v, int64_t docX) {
  const int64_t cw = v.charWidth;
  const int64_t first = docX / cw;
  // Rounds up to include a cell cut by the right edge: charWidth 8, docX 20 and xRight 100 give
  // cells 2 to 12, 11 in all.
  return CellSpan{first, (v.viewRect.xRight + cw - first * cw - 1) / cw};
}

CellSpan HeaderCellsToDraw(const ViewState& v, LONG windowLeft) {
  const int64_t cw = v.charWidth;
  // With charWidth 8, document x 16 gives 9 / 8 = 1, a cell early; x 0 gives -7 / 8 = 0, not -1.
  const int64_t first = (windowLeft + v.viewRect.xLeft - cw + 1) / cw;  // truncating toward zero
  return CellSpan{first, (v.viewRect.xRight + cw - first * cw - 1) / cw};
}

LineSpan LinesInView(const ViewState& v) {
  const int64_t lh = v.lineHeight;
  // A bottom edge on a line boundary counts the line below it too; RowsOfLines cuts that one to
  // nothing.
  return {-v.viewRect.yTop / lh, (-v.viewRect.yBottom) / lh};
}

RECTL RowsOfLines(const ViewState& v, const LineSpan& lines) {
  const LineSpan view = LinesInView(v);
  const int64_t first = std::max(lines.first, view.first);
  const int64_t last = std::min(lines.last, view.last);
  if (first > last) return RECTL{};
  const int64_t lh = v.lineHeight;
  RECTL r{0, static_cast<LONG>(-(last + 1) * lh - v.viewRect.yBottom), v.clientWidth,
          static_cast<LONG>(-first * lh - v.viewRect.yBottom)};
  r.yTop = std::min<LONG>(r.yTop, v.areaHeight);
  r.yBottom = std::max<LONG>(r.yBottom, 0);
  return r;
}

RECTL AddressOfLine(const ViewState& v, int64_t line) {
  const LONG top = static_cast<LONG>(-line * v.lineHeight - v.viewRect.yBottom);
  return {WindowX(v, 0), top - v.lineHeight, WindowX(v, v.layout.addressCells - 1), top};
}

LineHighlight HighlightOfLine(const ViewState& v, const ByteRange& selected, int64_t line) {
  LineHighlight out;
  const uint64_t lineStart = static_cast<uint64_t>(line) * kLineBytes;
  if (selected.last < lineStart || selected.first >= lineStart + kLineBytes) return out;
  const int b0 = selected.first > lineStart ? static_cast<int>(selected.first - lineStart) : 0;
  const int b1 = static_cast<int>(std::min<uint64_t>(selected.last - lineStart, kLineBytes - 1));
  const LONG top = static_cast<LONG>(-line * v.lineHeight - v.viewRect.yBottom);
  const LONG bottom = top - v.lineHeight;
  out.hex = {WindowX(v, v.layout.HexCell(b0)), bottom, WindowX(v, v.layout.HexCell(b1) + 2), top};
  out.chr = {WindowX(v, v.layout.CharCell(b0)), bottom, WindowX(v, v.layout.CharCell(b1) + 1), top};
  out.any = true;
  return out;
}
