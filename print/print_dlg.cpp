#include "print/lookup_printer.h"
#include "print/print_dialog.h"
#include "print/print_dump.h"
#include "print/print_failure.h"
#include "print/printer_device.h"
#include "resources/iddef.h"

namespace {

// The list's selected item into buf (length bytes, NUL included); FALSE
// when nothing is selected.
BOOL QuerySelectedText(HWND hwndDlg, USHORT id, char* buf, USHORT length) {
  const SHORT index = SHORT1FROMMR(WinSendDlgItemMsg(hwndDlg, id, LM_QUERYSELECTION, MPFROMSHORT(0), nullptr));
  if (index == LIT_NONE) return FALSE;
  WinSendDlgItemMsg(hwndDlg, id, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), length), MPFROMP(buf));
  return TRUE;
}

void ListNotification(HWND hwndDlg, USHORT code) {
  switch (code) {
    case LN_SELECT: {
      char name[kPrinterDeviceSize];
      if (QuerySelectedText(hwndDlg, ID_PRINT_LIST, name, sizeof name)) {
        WinSetWindowText(WinWindowFromID(hwndDlg, ID_PRINT_NAME), name);
      }
      break;
    }
    case LN_KILLFOCUS:
      WinSendDlgItemMsg(hwndDlg, ID_PRINT_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_NONE)),
                        MPFROMSHORT(TRUE));
      break;
    default:
      break;
  }
}

void PrintAndClose(HWND hwndDlg) {
  if (!LookUpPrinter(hwndDlg)) return;  // the dialog stays, without a word
  const PrintResult result = PrintDump();
  if (result.Failed()) {
    char printer[kPrinterDeviceSize];
    printer[0] = '\0';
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
      return nullptr;  // the dialog manager sets the focus
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == ID_PRINT_LIST) ListNotification(hwnd, SHORT2FROMMP(mp1));
      return nullptr;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case ID_PRINT_OK: PrintAndClose(hwnd); break;
        case ID_PRINT_CANCEL: WinDismissDlg(hwnd, FALSE); break;
        default: break;  // DID_CANCEL from the Esc key among them
      }
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
