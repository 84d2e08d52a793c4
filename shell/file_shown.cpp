/*
 * Brings the window into line with a newly opened file.
 */
#include "shell/file_shown.h"

#include "engine/view_state.h"
#include "pm/win.h"
#include "shell/bookmark_commands.h"
#include "shell/find_all_window.h"
#include "shell/frame_geometry.h"
#include "support/shell_handles.h"

void ResetCursor() {
  viewState.cursorLine = 0;
  viewState.cursorColumn = 0;
}

void PostCurrentSize(HWND client) {
  const int height = viewState.areaHeight + viewState.lineHeight + 2;
  // Posted rather than sent, so the fitting waits for the queue. With areaHeight 400 and
  // lineHeight 16 the height given is 418.
  WinPostMsg(client, WM_SIZE, nullptr,
             MPFROM2SHORT(static_cast<USHORT>(viewState.clientWidth), static_cast<USHORT>(height)));
}

void ShowOpenedFile(HWND client) {
  ResetCursor();
  // The listed offsets belong to the file shown before.
  CloseFindAllResults();
  LoadBookmarks();
  WidenFrameForFile(WinQueryWindow(client, QW_PARENT, FALSE), shell.hpsClient);
  PostCurrentSize(client);
  WinInvalidateRect(client, nullptr, FALSE);
}
