#include "shell/cursor_bytes.h"

#include "engine/file_window.h"
#include "engine/selection.h"
#include "engine/view_state.h"
#include "pm/host.h"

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
  ULONG got = 0;
  if (DosReadAt(viewState.fileHandle, static_cast<LONGLONG>(cursor), cursorBytes.bytes.data(),
                static_cast<ULONG>(cursorBytes.bytes.size()), &got) == 0) {
    cursorBytes.count = got;
  }
  return cursorBytes;
}

void ForgetCursorBytes() { cursorBytes.valid = false; }
