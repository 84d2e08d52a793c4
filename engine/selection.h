// The selection: the bytes from where it began (the anchor) to the byte
// cursor, both included, in whichever order they lie.  A match of the
// search is a selection too: the anchor on its last byte, the cursor on
// its first.
#pragma once

#include <cstdint>

#include "engine/view_state.h"

struct Selection {
  bool active = false;
  uint64_t anchor = 0;
};

struct ByteRange {
  uint64_t first = 0;
  uint64_t last = 0;  // included
  uint64_t Size() const { return last - first + 1; }
};

// The cursor's byte offset.
uint64_t CursorOffset(const ViewState& v);

// The selected bytes; the cursor's byte alone when nothing is selected.
ByteRange SelectedBytes(const Selection& s, uint64_t cursor);

// The lines whose highlight may differ between two selections (each given
// with its cursor): with the same anchor the lines between the two
// cursors; otherwise the lines of both, and those of the old selection
// stretched to the new cursor (what a repaint between the cursor's move and
// the selection's change showed).  Empty (first > last) when nothing
// differs.
struct LineSpan {
  int64_t first = 0;
  int64_t last = -1;
};
LineSpan ChangedLines(const Selection& before, uint64_t cursorBefore, const Selection& after, uint64_t cursorAfter);
