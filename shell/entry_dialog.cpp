/*
 * Holds the message handling shared by dialogs with one entry field; what differs between them
 * comes in as init, accept and helpId.
 */
#include "shell/entry_dialog.h"

#include "help/help_window.h"

MRESULT EntryDialogProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, void (*init)(HWND), void (*accept)(HWND),
                        SHORT helpId) {
  switch (msg) {
    case WM_INITDLG:
      init(hwnd);
      return MRFROMSHORT(FALSE);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) accept(hwnd);
      if (SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, FALSE);
      // WM_COMMAND must not reach WinDefDlgProc, which would dismiss the dialog even when accept
      // has refused the entry.
      return nullptr;
    case WM_HELP:
      ShowHelp(helpId);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

void RefuseEntry(HWND hwnd, const char* reason, const char* title, USHORT fieldId) {
  WinMessageBox(HWND_DESKTOP, hwnd, reason, title, 0, MB_OK | MB_WARNING | MB_MOVEABLE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, fieldId));
}
