#include "print/lookup_printer.h"

#include "files/strings.h"
#include "print/printer_device.h"
#include "print/printer_profile.h"
#include "resources/iddef.h"

namespace {

// The record's first field into printerDevice, when the record has at
// least three ";"-ended fields and the first fits.
BOOL TakeDeviceName(char* record) {
  char* end = StrFindAny(record, ";");
  if (end == nullptr) return FALSE;
  *end = '\0';
  if (StrLength(record) >= kPrinterDeviceSize) return FALSE;  // would not fit: no device at all
  StrCopy(printerDevice, record);
  const char* second = StrFindAny(end + 1, ";");
  if (second == nullptr) return FALSE;
  if (StrFindAny(second + 1, ";") == nullptr) return FALSE;
  return TRUE;
}

}  // namespace

BOOL LookUpPrinter(HWND hwndDlg) {
  char name[kPrinterDeviceSize];
  name[0] = '\0';
  WinQueryWindowText(WinWindowFromID(hwndDlg, ID_PRINT_NAME), sizeof name, name);
  char* record = ReadProfileText(kPrintersApp, name);
  if (record == nullptr) return FALSE;
  const BOOL found = TakeDeviceName(record);
  FreeProfileText(record);
  return found;
}
