#include "help/about_dlg.h"

#include "help/help_window.h"
#include "resources/iddef.h"

MRESULT ABOUT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, TRUE);
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_ABOUT);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
