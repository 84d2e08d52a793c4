// The dialog manager: dialogs built from RT_DIALOG templates (layout in
// pm/templates.h) and run modally (WinDlgBox, WinLoadDlg, WinProcessDlg,
// WinDismissDlg, WinDefDlgProc and the dialog-item calls of pm/win.h).
#pragma once

#include "pm/win.h"
