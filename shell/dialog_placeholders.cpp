// Placeholders for the dialog procedures whose dialogs are not part of the
// program yet.  No template exists for them, so WinDlgBox gives DID_ERROR
// before a procedure is ever called.  Each dialog's own code replaces its
// placeholder here by its definition (delete the function from this file).
#include "shell/dialog_procs.h"

MRESULT OPEN_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }
MRESULT ABOUT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }
MRESULT COLOR_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }
