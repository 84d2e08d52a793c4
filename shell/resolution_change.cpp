/*
 * Refits the program after the display's resolution changes. The frame's subclassed procedure
 * passes the message down first and then widens the frame, while the client chooses its font again
 * and resizes its view from its own window rectangle.
 */
#include "shell/resolution_change.h"

#include "engine/view_state.h"
#include "engine/viewport_math.h"
#include "shell/file_shown.h"
#include "shell/font_setup.h"
#include "shell/frame_geometry.h"
#include "shell/viewport.h"
#include "support/shell_handles.h"

namespace {

MRESULT RESOLUTION_FRAME_PROC(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const MRESULT result = shell.frameProcBelowResolution(frame, msg, mp1, mp2);
  if (msg != WM_SYSVALUECHANGED) return result;
  WidenFrameForFile(frame, shell.hpsClient);
  PostCurrentSize(shell.hwndClient);
  return result;
}

}  // namespace

void ClientFollowsResolution(HWND client) {
  if (SetUpFontAgain(shell.hpsClient, shell.fontId) == 0) return;
  RemeasureView(viewState);
  RECTL area{};
  WinQueryWindowRect(client, &area);
  ResizeView(client, static_cast<SHORT>(area.xRight - area.xLeft), static_cast<SHORT>(area.yTop - area.yBottom));
  WinInvalidateRect(client, nullptr, FALSE);
}

void FollowResolutionChanges(HWND frame) {
  // A second subclassing would save RESOLUTION_FRAME_PROC as the procedure below itself, and it
  // would then call itself without end.
  if (shell.frameProcBelowResolution == nullptr)
    shell.frameProcBelowResolution = WinSubclassWindow(frame, RESOLUTION_FRAME_PROC);
}
