/*
 * Turns keys, clicks and drags into a selection, kept as an anchor in editState whose other end is
 * the cursor in viewState. Each entry point that changes either takes a Before snapshot, makes its
 * change, and then repaints the lines that differ between the two states. Outside a drag, a
 * changed selection is also offered to the desktop; during one, the offer waits for EndDrag.
 */
#include "shell/selecting.h"

#include <algorithm>

#include "engine/cursor_math.h"
#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "pm/win.h"
#include "shell/copy_bytes.h"
#include "shell/cursor_move.h"
#include "shell/edit_state.h"
#include "shell/selection_paint.h"
#include "shell/viewport.h"
#include "support/shell_handles.h"

namespace {

// What the selection was before a change.
struct Before {
  // Both members are read when the object is made, so it must be declared before anything moves
  // the cursor or changes the selection.
  Selection selection = editState.selection;
  uint64_t cursor = CursorOffset(viewState);
};

void Repaint(HWND hwnd, const Before& before) {
  const uint64_t cursor = CursorOffset(viewState);
  if (cursor != before.cursor) editState.note.clear();
  InvalidateDumpLines(hwnd, ChangedLines(before.selection, before.cursor, editState.selection, cursor));
  // A drag offers its selection to the desktop as it ends.
  const bool changed = cursor != before.cursor || editState.selection.active != before.selection.active ||
                       editState.selection.anchor != before.selection.anchor;
  if (changed && !editState.dragging) OfferSelection(hwnd);
}

// After the cursor moved from `from`: Shift keeps (or begins) the
// selection, anything else ends it.
void FollowMove(uint64_t from, bool extend) {
  // A key that cannot move the cursor, such as an arrow at the end of the file, leaves the
  // selection standing even without Shift.
  if (CursorOffset(viewState) == from) return;
  if (!extend) {
    editState.selection.active = false;
  } else if (!editState.selection.active) {
    editState.selection = {true, from};
  }
}

}  // namespace

BOOL SelectingKey(HWND hwnd, USHORT flags, USHORT vk) {
  const Before before;
  const BOOL result = HandleKey(hwnd, flags, vk);
  if (flags & KC_KEYUP) return result;
  FollowMove(before.cursor, (flags & KC_SHIFT) != 0);
  Repaint(hwnd, before);
  return result;
}

void SelectingClick(HWND hwnd, SHORT x, SHORT y, USHORT keyFlags) {
  const Before before;
  HandleClick(hwnd, x, y);
  if (!IsFileOpen()) return;
  const bool shift = (keyFlags & KC_SHIFT) != 0;
  FollowMove(before.cursor, shift);
  if (!shift) {
    // The anchor is set although nothing is selected yet: SelectingDrag measures from it once the
    // mouse moves.
    editState.selection = {false, CursorOffset(viewState)};
    editState.dragging = true;
    WinSetCapture(HWND_DESKTOP, hwnd);
  }
  Repaint(hwnd, before);
}

void SelectingDrag(HWND hwnd, SHORT x, SHORT y) {
  if (!editState.dragging || !IsFileOpen()) return;
  const Before before;
  const CursorPos to = CursorForClick(viewState, x, y);
  if (to == CursorPos{viewState.cursorLine, viewState.cursorColumn}) return;
  // The cursor is toggled off its old cell before the position changes and on again after it; a
  // single toggle would leave a stale mark.
  ToggleCursor();
  viewState.cursorLine = to.line;
  viewState.cursorColumn = to.column;
  ToggleCursor();
  ScrollToCursor(hwnd);
  const uint64_t anchor = editState.selection.anchor;
  // Dragging back onto the anchor leaves nothing selected, but the anchor stays for the rest of
  // the drag.
  editState.selection.active = CursorOffset(viewState) != anchor;
  Repaint(hwnd, before);
}

void EndDrag() {
  if (!editState.dragging) return;
  editState.dragging = false;
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  OfferSelection(shell.hwndClient);
}

void PlaceCursor(HWND hwnd, uint64_t offset, const Selection& selection) {
  const Before before;
  // The new selection first, so that the scroll paints it.
  editState.selection = selection;
  ToggleCursor();
  viewState.cursorLine = static_cast<int64_t>(offset / kLineBytes);
  viewState.cursorColumn = static_cast<int32_t>(offset % kLineBytes);
  // For a match at 100 to 103 the cursor is at 100 and end is 103, so the line of byte 103 is
  // scrolled to as well.
  ToggleCursor();
  // A selection that runs on below the cursor comes into view whole.
  const uint64_t end = selection.active ? std::max(selection.anchor, offset) : offset;
  ScrollToCursorAndLine(hwnd, static_cast<int64_t>(end / kLineBytes));
  Repaint(hwnd, before);
}

void ClearSelection(HWND hwnd) {
  const Before before;
  editState.selection.active = false;
  editState.dragging = false;
  editState.note.clear();
  InvalidateDumpLines(hwnd, ChangedLines(before.selection, before.cursor, editState.selection, before.cursor));
}
