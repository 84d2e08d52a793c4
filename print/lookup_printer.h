// The printer named in the Print dialog's entry field, looked up in the
// printer configuration.
#pragma once

#include "pm/win.h"

enum class PrinterLookup {
  kFound,           // printerDevice holds the printer's device name
  kNotAPrinter,     // no printer of that name is configured
  kDamagedRecord,   // its record has fewer than three ";"-ended fields
  kDeviceTooLong,   // its device name does not fit printerDevice
};

// kFound when the entry field names a configured printer whose record has
// at least three ";"-ended fields and whose first field (the output device
// name) fits printerDevice; printerDevice then holds that name.
PrinterLookup LookUpPrinter(HWND hwndDlg);
