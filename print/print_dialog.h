// The Print dialog (template 53): the printer to use in entry field 80,
// filled with the default printer, and the configured printers in list 81.
#pragma once

#include "pm/win.h"

// Fills the entry field with the default printer (its trailing ";"
// removed) and the list with every configured printer, sorted.
void FillPrintDialog(HWND hwndDlg);

// The dialog procedure.  OK (82, also Enter) looks the entry field's
// printer up and, when it is configured, prints and closes with TRUE, else
// says why in a message box and stays open; the "Esc=Cancel" button (59)
// and the Esc key close with FALSE.
MRESULT PRINT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
