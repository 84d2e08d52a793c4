/*
 * Keeps the last read at the cursor together with the offset and file size it was made for, so
 * that asking again at the same place costs no read.
 */
#include "shell/cursor_bytes.h"

#include "engine/byte_source.h"
#include "engine/file_window.h"
#include "engine/selection.h"
#include "engine/view_state.h"

CursorBytes cursorBytes;

const CursorBytes& BytesAtCursor() {
  const uint64_t cursor = CursorOffset(viewState);
  if (cursorBytes.valid && cursorBytes.offset == cursor && cursorBytes.fileSize == viewState.fileSize) {
    return cursorBytes;
  }
  cursorBytes.valid = true;
  cursorBytes.offset = cursor;
  cursorBytes.fileSize = viewState.fileSize;
  cursorBytes.count = 0;
  if (!IsFileOpen() || cursor >= viewState.fileSize) return cursorBytes;
  // What could be read, when the rest cannot.
  const SourceRead read = shownBytes.Read(cursor, cursorBytes.bytes.data(), cursorBytes.bytes.size());
  cursorBytes.count = static_cast<ULONG>(read.got);
  return cursorBytes;
}

// Needed for a change that leaves the cursor and the size as they were, which the comparison in
// BytesAtCursor cannot notice.
void ForgetCursorBytes() { cursorBytes.valid = false; }
