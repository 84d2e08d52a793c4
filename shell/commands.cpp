/*
 * Carries out a command by its identifier, either with a modal dialog owned by the given window or
 * with a message to that window. Unknown identifiers do nothing.
 */
#include "shell/commands.h"

#include "pm/win.h"
#include "resources/iddef.h"
#include "shell/dialog_procs.h"
#include "shell/file_shown.h"

namespace {

USHORT RunDialog(HWND hwnd, PFNWP procedure, USHORT id) {
  return WinDlgBox(HWND_DESKTOP, hwnd, procedure, 0, id, nullptr);
}

void OpenFile(HWND hwnd) {
  if (DialogSucceeded(RunDialog(hwnd, OPEN_DLG, IDD_OPEN))) ShowOpenedFile(hwnd);
}

void SetPreferences(HWND hwnd) {
  if (!DialogSucceeded(RunDialog(hwnd, COLOR_DLG, IDD_PREFERENCES))) return;
  // A null rectangle repaints the whole window; a dialog that did not succeed leaves the picture
  // alone.
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace

void RunCommand(HWND hwnd, USHORT command) {
  switch (command) {
    case IDM_OPEN: OpenFile(hwnd); break;
    case IDM_ABOUT: RunDialog(hwnd, ABOUT_DLG, IDD_ABOUT); break;
    // Sent, not posted: the close is handled before RunCommand returns.
    case IDM_EXITTARNIX: WinSendMsg(hwnd, WM_CLOSE, nullptr, nullptr); break;
    case IDM_RESUME: break;  // the item only closes its pull-down
    case IDM_PRINTDUMP: RunDialog(hwnd, PRINT_DLG, IDD_PRINTDLG); break;  // the result is not looked at
    case IDM_PREFERRED: SetPreferences(hwnd); break;
    default: break;
  }
}
