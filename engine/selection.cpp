#include "engine/selection.h"

#include <algorithm>

#include "engine/dump_line.h"

namespace {

int64_t LineOf(uint64_t offset) { return static_cast<int64_t>(offset / kLineBytes); }

LineSpan LinesOf(const ByteRange& r) { return {LineOf(r.first), LineOf(r.last)}; }

LineSpan Union(const LineSpan& a, const LineSpan& b) {
  if (a.first > a.last) return b;
  if (b.first > b.last) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

}  // namespace

uint64_t CursorOffset(const ViewState& v) {
  return static_cast<uint64_t>(v.cursorLine) * kLineBytes + static_cast<uint64_t>(v.cursorColumn);
}

ByteRange SelectedBytes(const Selection& s, uint64_t cursor) {
  if (!s.active) return {cursor, cursor};
  return {std::min(s.anchor, cursor), std::max(s.anchor, cursor)};
}

LineSpan ChangedLines(const Selection& before, uint64_t cursorBefore, const Selection& after, uint64_t cursorAfter) {
  if (!before.active && !after.active) return {};
  if (before.active && after.active && before.anchor == after.anchor) {
    if (cursorBefore == cursorAfter) return {};
    return LinesOf({std::min(cursorBefore, cursorAfter), std::max(cursorBefore, cursorAfter)});
  }
  // A repaint made while the cursor had moved and the selection had not
  // changed yet (a scroll to the cursor) showed the old anchor with the
  // new cursor: those lines too.
  LineSpan out;
  if (before.active) {
    out = Union(out, LinesOf(SelectedBytes(before, cursorBefore)));
    out = Union(out, LinesOf(SelectedBytes(before, cursorAfter)));
  }
  if (after.active) out = Union(out, LinesOf(SelectedBytes(after, cursorAfter)));
  return out;
}
