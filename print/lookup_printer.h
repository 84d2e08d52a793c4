// The printer named in the Print dialog's entry field, looked up in the
// printer configuration.
#pragma once

#include "pm/win.h"

// TRUE when the entry field names a configured printer whose record has at
// least three ";"-ended fields and whose first field (the output device
// name) fits printerDevice; printerDevice then holds that name.
BOOL LookUpPrinter(HWND hwndDlg);
