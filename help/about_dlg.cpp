#include "help/about_dlg.h"

MRESULT ABOUT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, TRUE);
      return nullptr;
    case WM_HELP:
      // Help text IDD_ABOUT is shown here by the help window.
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
