#include "engine/file_follow.h"

#include <algorithm>

#include "engine/file_window.h"
#include "engine/viewport.h"
#include "engine/viewport_math.h"
#include "pm/dos.h"
#include "pm/win.h"

bool FollowFileSize(ViewState& v, uint64_t size) {
  if (size == v.fileSize) return false;
  v.fileSize = size;
  v.lineCount = (size + 15) >> 4;
  const DumpLayout layout = LayoutForFileSize(size);
  if (layout != v.layout) {
    v.layout = layout;
    v.viewRect.xRight = std::min<int64_t>(v.viewRect.xLeft + v.clientWidth, LineWidth(v));
  }
  // The view stays on the file: when its top is past the last line that
  // can be at the top, it moves up to show the end of the dump.
  const int64_t lastTop = std::max<int64_t>(static_cast<int64_t>(v.lineCount) - VisibleLines(v), 0);
  if (v.topLine > lastTop) MoveViewLines(v, lastTop - v.topLine);
  const int64_t lastLine = std::max<int64_t>(static_cast<int64_t>(v.lineCount) - 1, 0);
  if (v.cursorLine > lastLine) v.cursorLine = lastLine;
  if (v.lineCount == 0) v.cursorColumn = 0;
  return true;
}

BOOL FollowFile(HWND hwnd) {
  if (!IsFileOpen()) return FALSE;
  FILESTATUSL status{};
  if (DosQFileInfo(viewState.fileHandle, FIL_STANDARDL, &status, sizeof status) != NO_ERROR) return FALSE;
  if (!FollowFileSize(viewState, status.cbFile)) return FALSE;
  // Everything is painted afresh, the cursor with it, before the next
  // toggle's pair could be broken.
  UpdateScrollBars();
  WinInvalidateRect(hwnd, nullptr, FALSE);
  return TRUE;
}

void ShowFileAsItIsNow(HWND hwnd) {
  if (!IsFileOpen()) return;
  if (!FollowFile(hwnd)) WinInvalidateRect(hwnd, nullptr, FALSE);
}
