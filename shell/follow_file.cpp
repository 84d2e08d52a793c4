#include "shell/follow_file.h"

#include "engine/file_follow.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "pm/dos.h"
#include "pm/win.h"
#include "shell/viewport.h"

BOOL FollowFile(HWND hwnd) {
  if (!IsFileOpen()) return FALSE;
  FILESTATUSL status{};
  if (DosQFileInfo(viewState.fileHandle, FIL_STANDARDL, &status, sizeof status) != NO_ERROR) return FALSE;
  const ViewState before = viewState;
  if (!FollowFileSize(viewState, status.cbFile)) return FALSE;
  UpdateScrollBars();
  // A cursor or view that moved is painted afresh, the cursor with it,
  // before the next toggle's pair could be broken; lines that only came
  // into being are painted with the cursor where it is.
  FollowedRepaint repaint = RepaintAfterFollow(before, viewState);
  if (repaint.whole) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
  } else if (repaint.rows.yTop > repaint.rows.yBottom) {
    WinInvalidateRect(hwnd, &repaint.rows, FALSE);
  }
  return TRUE;
}

void ShowFileAsItIsNow(HWND hwnd) {
  if (!IsFileOpen()) return;
  if (!FollowFile(hwnd)) WinInvalidateRect(hwnd, nullptr, FALSE);
}
