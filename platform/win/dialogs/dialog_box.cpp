// WinDlgBox and WinDismissDlg until the dialog manager exists: a dialog
// whose template the module does not hold is refused with DID_ERROR and
// nothing is shown; no window is a dialog, so WinDismissDlg refuses too.
#include "platform/win/dialogs/dialogs.h"

#include "platform/win/resources/resources.h"

USHORT WinDlgBox(HWND, HWND, PFNWP, HMODULE hmod, USHORT idDlg, PVOID) {
  if (!win::LoadResourceBytes(hmod, RT_DIALOG, idDlg)) return DID_ERROR;
  // Dialog templates are read by the dialog manager, which is not built yet.
  return DID_ERROR;
}

BOOL WinDismissDlg(HWND, USHORT) { return FALSE; }
