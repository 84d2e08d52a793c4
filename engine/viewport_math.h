// The arithmetic of the viewport: fitting the view to the client, the
// scroll ranges, the shifts that scroll commands ask for, and the cursor's
// rectangles.  Pure functions on a ViewState; the window calls that go with
// them are in shell/viewport.cpp.
//
// Invariants kept: viewRect.yTop - viewRect.yBottom = areaHeight and
// viewRect.yTop = -topLine * lineHeight; viewRect.xLeft = horzPos *
// charWidth and viewRect.xRight = min(xLeft + clientWidth, line width).
#pragma once

#include <cstdint>

#include "engine/view_state.h"
#include "pm/types.h"

// Pixels of the whole dump line (layout.lineCells cells).
int64_t LineWidth(const ViewState& v);

// Whole lines that fit in the dump area (0 when it is smaller than a line).
int64_t VisibleLines(const ViewState& v);
// Columns the view touches, a partly visible one included.
int64_t VisibleColumns(const ViewState& v);

// ResizeView's state change: the new client size, and with a file open the
// view's right and bottom edges (its top-left corner stays).
void FitViewToClient(ViewState& v, SHORT cx, SHORT cy);
// The cell changed size (the font was chosen again): the view and the
// cursor rectangles in document pixels of the new cell, at the same top
// line, first column and cursor.
void RemeasureView(ViewState& v);

// UpdateScrollBars' state change: horzMax, vertMax and topLineMax from the
// view and the file, the positions clamped to them.  The view follows a
// clamped position, so the invariants hold; true when it had to move.
bool ComputeScrollRanges(ViewState& v);

// The line shift (clamped) that a vertical scroll command asks for.
int64_t VertShift(const ViewState& v, USHORT command, SHORT sliderPos);
// Moves the view down by d lines (up for negative d); vertPos follows.
void MoveViewLines(ViewState& v, int64_t d);

// The column shift (clamped) that a horizontal scroll command asks for.
int64_t HorzShift(const ViewState& v, USHORT command, SHORT sliderPos);
// Moves the view right by d columns (left for negative d).
void MoveViewColumns(ViewState& v, int64_t d);

// The cursor's hex rectangle in document coordinates, unclipped.
DocRect CursorHexRect(const ViewState& v);
// Whether cursorRect (as last drawn) lies outside the view's height / width.
bool CursorOutsideHeight(const ViewState& v);
bool CursorOutsideWidth(const ViewState& v);

// The cursor line after a vertical scroll of d lines moved the cursor with
// the view: cursorLine + d, kept on the lines of the file.
int64_t CursorLineAfterVertScroll(const ViewState& v, int64_t d);
// The cursor column after a horizontal scroll left its hex cells outside the
// view: the nearest byte whose hex cells are wholly visible; when there is
// none, the nearest byte whose character cell is visible; when there is
// none either, the byte under the view's left edge.  Always 0 to 15.
int32_t CursorColumnAfterHorzScroll(const ViewState& v);

// The two rectangles that show the cursor, clipped to the view and in
// window coordinates; `visible` is false for one that is empty.
struct CursorInversion {
  RECTL hex{};
  RECTL chr{};
  bool hexVisible = false;
  bool chrVisible = false;
};
CursorInversion CursorInversionRects(const ViewState& v);

// The shift that ScrollToCursor makes: pixels the picture moves right (dx)
// and up (dy), whole cells and lines; both 0 when the cursor's hex cells
// (cursorRect) lie wholly inside the view.
struct ViewShift {
  int64_t dx = 0;
  int64_t dy = 0;
};
ViewShift ShiftToShowCursor(const ViewState& v);
// Down just far enough that the lines first..last are all in view, as far
// as they fit: the line `first` never leaves the top; nothing when `last`
// is in view already.
ViewShift ShiftToShowLines(const ViewState& v, int64_t first, int64_t last);
// Moves the view by the shift (the picture moves right by dx, up by dy).
void ApplyViewShift(ViewState& v, const ViewShift& s);
