// WinDefDlgProc and the dialog-item calls.
#include "platform/win/dialogs/dialogs.h"

// Handles what a dialog procedure passes on, and reaches a dialog's controls by id. WM_CLOSE is
// posted as WM_COMMAND rather than dismissing at once, so the dialog's own procedure sees the
// cancel first and can keep the dialog open. A WM_COMMAND that does arrive here ends in
// WinDismissDlg, which hides the frame and lets the loop in WinProcessDlg finish.
MRESULT WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const win::DialogState* state = win::DialogOf(hwndDlg);
  if (state == nullptr) return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
  switch (msg) {
    case WM_INITDLG:
      return MRFROMSHORT(FALSE);
    case WM_CHAR:
      // Keys the dialog does not take go no further: not to the owner.
      return MRFROMSHORT(win::HandleDialogKey(hwndDlg, mp1, mp2) ? TRUE : FALSE);
    case WM_COMMAND:
      WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return nullptr;
  }
  return state->frameProc(hwndDlg, msg, mp1, mp2);
}

MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const HWND item = WinWindowFromID(hwndDlg, idItem);
  return item != NULLHANDLE ? WinSendMsg(item, msg, mp1, mp2) : nullptr;
}

BOOL WinSetDlgItemText(HWND hwndDlg, USHORT idItem, PCSZ pszText) {
  const HWND item = WinWindowFromID(hwndDlg, idItem);
  return item != NULLHANDLE ? WinSetWindowText(item, pszText) : FALSE;
}

SHORT WinQueryDlgItemText(HWND hwndDlg, USHORT idItem, SHORT cchBufferMax, PSZ pszBuffer) {
  // Emptied before the lookup, so a caller that ignores the result reads an empty string when no
  // control has the id.
  if (pszBuffer != nullptr && cchBufferMax > 0) pszBuffer[0] = '\0';
  const HWND item = WinWindowFromID(hwndDlg, idItem);
  return item != NULLHANDLE ? WinQueryWindowText(item, cchBufferMax, pszBuffer) : 0;
}
