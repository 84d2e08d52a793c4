#include "shell/client_wnd_proc.h"

#include "resources/compare_ids.h"
#include "shell/compare_pane.h"
#include "shell/compare_runner.h"
#include "shell/compare_state.h"
#include "shell/comparison.h"

#include "engine/file_window.h"
#include "engine/view_state.h"
#include "help/help_window.h"
#include "pm/host.h"
#include "prefs/color_prefs.h"
#include "resources/edit_ids.h"
#include "resources/iddef.h"
#include "resources/view_ids.h"
#include "shell/commands.h"
#include "shell/copy_bytes.h"
#include "shell/cursor_move.h"
#include "shell/dump_accessible.h"
#include "shell/edit_commands.h"
#include "shell/edit_state.h"
#include "shell/file_drop.h"
#include "shell/file_shown.h"
#include "shell/follow_file.h"
#include "shell/inspector_pane.h"
#include "shell/painting.h"
#include "shell/resolution_change.h"
#include "shell/search_runner.h"
#include "shell/selecting.h"
#include "shell/status_line.h"
#include "shell/viewport.h"
#include "shell/view_commands.h"
#include "shell/cursor_bytes.h"
#include "support/shell_handles.h"

namespace {

void OnCreate(HWND hwnd) {
  const HWND frame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
  shell.hwndHorzScroll = WinWindowFromID(frame, FID_HORZSCROLL);
  shell.hwndVertScroll = WinWindowFromID(frame, FID_VERTSCROLL);
  if (!LoadColorPrefs()) colorPrefs = kDefaultColorPrefs;
  ResetCursor();
  MarkDumpAccessible(hwnd);
  // The cell until the font is set up.
  viewState.lineHeight = 1;
  viewState.charWidth = 1;
  viewState.descender = 1;
  // The panes of the additions, before the frame first shows; the
  // inspector first, so that the status line lies below it.
  CreateInspector(frame);
  MarkDumpAccessible(CreateComparePane(frame));
  CreateStatusLine(frame);
}

// Print File, and the items of the Edit pull-down, are enabled only while
// a file is open.
void OnInitMenu(HWND hwnd, USHORT menuId) {
  const HWND frame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
  if (menuId == IDM_EDIT) InitEditMenu(frame);
  if (menuId == IDM_VIEW) InitViewMenu(frame);
  if (menuId != IDM_FILE) return;
  const HWND actionBar = WinWindowFromID(frame, FID_MENU);
  const USHORT state = IsFileOpen() ? 0 : MIA_DISABLED;
  WinSendMsg(actionBar, MM_SETITEMATTR, MPFROM2SHORT(IDM_PRINTDUMP, TRUE), MPFROM2SHORT(MIA_DISABLED, state));
}

void OnClose(HWND hwnd) {
  // A failed write is not silent: the user's colour changes would be lost.
  if (!SaveColorPrefs()) ShowColorSaveFailure(hwnd);
  WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
  WinRemoveSwitchEntry(shell.switchHandle);
}

// Positions arrive as unsigned 16-bit halves of a message parameter. The cast brings the sign
// back, so 0xFFFF becomes -1, a point just outside the window.
SHORT Short(USHORT value) { return static_cast<SHORT>(value); }

void OnCommand(HWND hwnd, USHORT command) {
  if (command == IDM_COPYHEX && InspectorTakesCopy()) return;
  if (IsEditCommand(command)) {
    RunEditCommand(hwnd, command);
    return;
  }
  if (IsViewCommand(command)) {
    RunViewCommand(command);
    return;
  }
  CancelSearch(hwnd);
  if (command == IDM_OPEN) ClearSelection(hwnd);
  // The comparison ends before another file is opened.
  if (command == IDM_OPEN) EndComparison();
  RunCommand(hwnd, command);
}

// While a search runs, Esc cancels it and the cursor keys wait.
MRESULT OnChar(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  const USHORT vk = SHORT2FROMMP(mp2);
  if (SearchRunning()) {
    if ((flags & KC_VIRTUALKEY) && vk == VK_ESC && !(flags & KC_KEYUP)) CancelSearch(hwnd);
    return MRFROMSHORT(!(flags & KC_KEYUP));
  }
  if (ComparisonTakesEsc(flags, vk)) return MRFROMSHORT(TRUE);
  if (InspectorTakesTab(flags, vk)) return MRFROMSHORT(TRUE);
  return MRFROMSHORT(SelectingKey(hwnd, flags, vk));
}

MRESULT OnMouseMove(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  if (SearchRunning()) {
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
    // Returns without the default procedure, which could replace the wait pointer. A drag does not
    // extend the selection meanwhile.
    return MRFROMSHORT(TRUE);
  }
  if (editState.dragging) {
    FollowFile(hwnd);
    SelectingDrag(hwnd, Short(SHORT1FROMMP(mp1)), Short(SHORT2FROMMP(mp1)));
  }
  return WinDefWindowProc(hwnd, WM_MOUSEMOVE, mp1, mp2);
}

MRESULT HandleMessage(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      OnCreate(hwnd);
      return nullptr;
    case WM_SIZE:
      ResizeView(hwnd, Short(SHORT1FROMMP(mp2)), Short(SHORT2FROMMP(mp2)));
      return nullptr;
    case WM_CALCVALIDRECTS:
      return MRFROMSHORT(CVR_ALIGNLEFT | CVR_ALIGNTOP);
    case WM_SYSVALUECHANGED:
      ClientFollowsResolution(hwnd);
      return nullptr;
    case WM_COMMAND:
      OnCommand(hwnd, SHORT1FROMMP(mp1));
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
    case WM_SAVEAPPLICATION:  // the session ends under the program: no box
      SaveColorPrefs();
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
      if (SearchRunning()) return nullptr;
      FollowFile(hwnd);
      SelectingClick(hwnd, Short(SHORT1FROMMP(mp1)), Short(SHORT2FROMMP(mp1)), SHORT2FROMMP(mp2));
      return nullptr;
    case WM_BUTTON1UP:
      EndDrag();
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_MOUSEMOVE:
      return OnMouseMove(hwnd, mp1, mp2);
    case WM_TIMER:
      if (SHORT1FROMMP(mp1) == ID_COMPARE_TIMER) {
        ContinueCompareScan(hwnd);
        return nullptr;
      }
      if (SHORT1FROMMP(mp1) != ID_SEARCH_TIMER) return WinDefWindowProc(hwnd, msg, mp1, mp2);
      ContinueSearch(hwnd);
      return nullptr;
    case WM_FILECHANGED:
      ShowFileAsItIsNow(hwnd);
      FollowComparedFiles(false);
      return nullptr;
    case WM_DROPFILE:
      // A dropped file is opened as Open File opens one.
      CancelSearch(hwnd);
      ClearSelection(hwnd);
      EndComparison();
      OpenDroppedFile(hwnd);
      return nullptr;
    case WM_RENDERSELECTION:
      RenderSelection();
      return nullptr;
    case WM_CHAR:
      if (!IsFileOpen()) return MRFROMSHORT(FALSE);
      FollowFile(hwnd);
      return OnChar(hwnd, mp1, mp2);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

// The status line and the inspector follow the view: after every message, it shows the
// view anew when what it shows of it changed (or the file did).
MRESULT CLIENT_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const MRESULT result = HandleMessage(hwnd, msg, mp1, mp2);
  const bool fileChanged = msg == WM_FILECHANGED;
  if (fileChanged) ForgetCursorBytes();
  StatusLineFollowsView(fileChanged);
  InspectorFollowsView(fileChanged);
  ComparePaneFollowsView(fileChanged);
  return result;
}
