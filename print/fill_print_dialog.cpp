#include "files/list_routines.h"
#include "files/strings.h"
#include "print/print_dialog.h"
#include "print/printer_profile.h"
#include "resources/iddef.h"

namespace {

void ShowDefaultPrinter(HWND hwndDlg) {
  char* name = ReadProfileText(kSpoolerApp, kDefaultPrinterKey);
  if (name == nullptr) return;
  StrTrimRight(name, ";");
  WinSetWindowText(WinWindowFromID(hwndDlg, ID_PRINT_NAME), name);
  FreeProfileText(name);
}

void ListPrinters(HWND hwndDlg) {
  USHORT length = 0;
  char* names = ReadProfileText(kPrintersApp, nullptr, &length);
  if (names == nullptr) return;
  // The names one after the other, closed by an empty one; never past the
  // block, whatever the profile holds.  A list longer than the block was
  // cut: a last name whose NUL did not fit is no name and is left out.
  const char* end = names + length;
  for (const char* name = names; name < end && *name != '\0'; name += StrLength(name) + 1) {
    if (name + StrLength(name) >= end) break;
    ListInsertSorted(hwndDlg, ID_PRINT_LIST, name);
  }
  FreeProfileText(names);
}

}  // namespace

void FillPrintDialog(HWND hwndDlg) {
  ShowDefaultPrinter(hwndDlg);
  ListPrinters(hwndDlg);
}
