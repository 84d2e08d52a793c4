#include "print/lookup_printer.h"

#include "files/strings.h"
#include "print/printer_device.h"
#include "print/printer_profile.h"
#include "resources/iddef.h"

namespace {

// The record's first field into printerDevice, when the record has at
// least three ";"-ended fields and the first fits.
PrinterLookup TakeDeviceName(char* record) {
  char* end = StrFindAny(record, ";");
  if (end == nullptr) return PrinterLookup::kDamagedRecord;
  *end = '\0';
  // Would not fit: no device at all, since a cut name could name another.
  if (StrLength(record) >= kPrinterDeviceSize) return PrinterLookup::kDeviceTooLong;
  StrCopy(printerDevice, record);
  const char* second = StrFindAny(end + 1, ";");
  if (second == nullptr) return PrinterLookup::kDamagedRecord;
  if (StrFindAny(second + 1, ";") == nullptr) return PrinterLookup::kDamagedRecord;
  return PrinterLookup::kFound;
}

}  // namespace

PrinterLookup LookUpPrinter(HWND hwndDlg) {
  char name[kPrinterDeviceSize];
  name[0] = '\0';
  WinQueryWindowText(WinWindowFromID(hwndDlg, ID_PRINT_NAME), sizeof name, name);
  char* record = ReadProfileText(kPrintersApp, name);
  if (record == nullptr) return PrinterLookup::kNotAPrinter;
  const PrinterLookup found = TakeDeviceName(record);
  FreeProfileText(record);
  return found;
}
