#include "shell/client_wnd_proc.h"

#include "engine/cursor_move.h"
#include "engine/file_follow.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "engine/viewport.h"
#include "help/help_window.h"
#include "pm/host.h"
#include "prefs/color_prefs.h"
#include "resources/iddef.h"
#include "shell/commands.h"
#include "shell/file_drop.h"
#include "shell/painting.h"
#include "support/shell_handles.h"

namespace {

void OnCreate(HWND hwnd) {
  const HWND frame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
  shell.hwndHorzScroll = WinWindowFromID(frame, FID_HORZSCROLL);
  shell.hwndVertScroll = WinWindowFromID(frame, FID_VERTSCROLL);
  if (!LoadColorPrefs()) colorPrefs = kDefaultColorPrefs;
  ResetCursor();
  // The cell until the font is set up.
  viewState.lineHeight = 1;
  viewState.charWidth = 1;
  viewState.descender = 1;
}

// Print File is enabled only while a file is open.
void OnInitMenu(HWND hwnd, USHORT menuId) {
  if (menuId != IDM_FILE) return;
  const HWND frame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
  const HWND actionBar = WinWindowFromID(frame, FID_MENU);
  const USHORT state = IsFileOpen() ? 0 : MIA_DISABLED;
  WinSendMsg(actionBar, MM_SETITEMATTR, MPFROM2SHORT(IDM_PRINTDUMP, TRUE), MPFROM2SHORT(MIA_DISABLED, state));
}

void OnClose(HWND hwnd) {
  SaveColorPrefs();
  WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
  WinRemoveSwitchEntry(shell.switchHandle);
}

SHORT Short(USHORT value) { return static_cast<SHORT>(value); }

}  // namespace

void ResetCursor() {
  viewState.cursorLine = 0;
  viewState.cursorColumn = 0;
}

void PostCurrentSize(HWND hwnd) {
  const int height = viewState.areaHeight + viewState.lineHeight + 2;
  WinPostMsg(hwnd, WM_SIZE, nullptr,
             MPFROM2SHORT(static_cast<USHORT>(viewState.clientWidth), static_cast<USHORT>(height)));
}

MRESULT CLIENT_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      OnCreate(hwnd);
      return nullptr;
    case WM_SIZE:
      ResizeView(hwnd, Short(SHORT1FROMMP(mp2)), Short(SHORT2FROMMP(mp2)));
      return nullptr;
    case WM_CALCVALIDRECTS:
      return MRFROMSHORT(CVR_ALIGNLEFT | CVR_ALIGNTOP);
    case WM_COMMAND:
      RunCommand(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      ShowHelp(-1);
      return nullptr;
    case WM_PAINT:
      // Repainting, scrolling and moving the cursor first look at the file
      // as it is now.
      FollowFile(hwnd);
      PaintClient(hwnd);
      return nullptr;
    case WM_CLOSE:
      OnClose(hwnd);
      return nullptr;
    case WM_VSCROLL:
      FollowFile(hwnd);
      ScrollVert(hwnd, SHORT2FROMMP(mp2), Short(SHORT1FROMMP(mp2)));
      return nullptr;
    case WM_HSCROLL:
      FollowFile(hwnd);
      ScrollHorz(hwnd, SHORT2FROMMP(mp2), Short(SHORT1FROMMP(mp2)));
      return nullptr;
    case WM_INITMENU:
      OnInitMenu(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      FollowFile(hwnd);
      HandleClick(hwnd, Short(SHORT1FROMMP(mp1)), Short(SHORT2FROMMP(mp1)));
      return nullptr;
    case WM_FILECHANGED:
      ShowFileAsItIsNow(hwnd);
      return nullptr;
    case WM_DROPFILE:
      OpenDroppedFile(hwnd);
      return nullptr;
    case WM_CHAR:
      if (!IsFileOpen()) return MRFROMSHORT(FALSE);
      FollowFile(hwnd);
      return MRFROMSHORT(HandleKey(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2)));
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
