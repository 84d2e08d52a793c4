/*
 * Runs the Print dialog: fills it at the start, copies a name picked in the list to the entry
 * field, and starts the printout. The entry field is where the printer's name is read from; the
 * list merely feeds it.
 */
#include "files/list_routines.h"
#include "help/help_window.h"
#include "print/lookup_printer.h"
#include "print/print_dialog.h"
#include "print/print_dump.h"
#include "print/print_failure.h"
#include "print/printer_device.h"
#include "resources/iddef.h"

namespace {

void ListNotification(HWND hwndDlg, USHORT code) {
  switch (code) {
    case LN_SELECT: {
      char name[kPrinterDeviceSize];
      if (QuerySelectedText(hwndDlg, ID_PRINT_LIST, name, sizeof name)) {
        WinSetWindowText(WinWindowFromID(hwndDlg, ID_PRINT_NAME), name);
      }
      break;
    }
    // Clearing the selection leaves the name already copied in the entry field.
    case LN_KILLFOCUS:
      ListDeselectAll(hwndDlg, ID_PRINT_LIST);
      break;
    default:
      break;
  }
}

void PrintAndClose(HWND hwndDlg) {
  if (!LookUpPrinter(hwndDlg)) return;  // the dialog stays, without a word
  // PrintDump takes no device argument: it opens whatever printerDevice holds at this moment.
  const PrintResult result = PrintDump();
  if (result.Failed()) {
    char printer[kPrinterDeviceSize];
    printer[0] = '\0';
    // The message needs the name as the user sees it, which LookUpPrinter keeps to itself; the NUL
    // set beforehand leaves an empty name if nothing is read.
    WinQueryWindowText(WinWindowFromID(hwndDlg, ID_PRINT_NAME), sizeof printer, printer);
    ShowPrintFailure(hwndDlg, printer, printerDevice, result);
  }
  WinDismissDlg(hwndDlg, TRUE);
}

}  // namespace

MRESULT PRINT_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      FillPrintDialog(hwnd);
      ListTakeTabStop(hwnd, ID_PRINT_LIST);
      return nullptr;  // the dialog manager sets the focus
    case WM_CONTROL:
      // The low half of mp1 is the control's id, the high half its notification code.
      if (SHORT1FROMMP(mp1) == ID_PRINT_LIST) ListNotification(hwnd, SHORT2FROMMP(mp1));
      return nullptr;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case ID_PRINT_OK: PrintAndClose(hwnd); break;
        case ID_PRINT_CANCEL: WinDismissDlg(hwnd, FALSE); break;
        default: break;  // DID_CANCEL from the Esc key among them
      }
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_PRINTDLG);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
