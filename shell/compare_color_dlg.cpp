/*
 * Runs a modal dialog whose list index is also the index into ColorTable. ChooseDifferenceColor
 * hands its prefs to the dialog procedure through WM_INITDLG, where Init fills the list and
 * selects the present colour. The procedure itself changes no prefs: the choice is read from the
 * list after the dialog's loop has ended.
 */
#include "shell/compare_color_dlg.h"

#include "help/help_window.h"
#include "pm/win.h"
#include "prefs/color_table.h"
#include "resources/compare_ids.h"

namespace {

SHORT SelectedColor(HWND hwnd) {
  return SHORT1FROMMR(WinSendDlgItemMsg(hwnd, ID_COMPARECOLOR_LIST, LM_QUERYSELECTION,
                                        MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr));
}

void ShowName(HWND hwnd) {
  const SHORT color = SelectedColor(hwnd);
  // With nothing selected the index is negative, so the range is checked before the table is used.
  if (color >= 0 && color < kColorCount) WinSetDlgItemText(hwnd, ID_COMPARECOLOR_NAME, ColorTable[color].name);
}

void Init(HWND hwnd, const ComparePrefs* prefs) {
  for (const ColorTableEntry& entry : ColorTable) {
    // LIT_END appends, which keeps the list in table order; a sorted list would break the match of
    // indexes.
    WinSendDlgItemMsg(hwnd, ID_COMPARECOLOR_LIST, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                      MPFROMP(entry.name));
  }
  const LONG color = prefs != nullptr ? prefs->difference : ComparePrefs{}.difference;
  WinSendDlgItemMsg(hwnd, ID_COMPARECOLOR_LIST, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(color)),
                    MPFROMSHORT(TRUE));
  ShowName(hwnd);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ID_COMPARECOLOR_LIST));
}

}  // namespace

MRESULT COMPARECOLOR_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      Init(hwnd, static_cast<const ComparePrefs*>(PVOIDFROMMP(mp2)));
      // TRUE tells the dialog manager that Init has set the focus itself, so it leaves it there.
      return MRFROMSHORT(TRUE);
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) != ID_COMPARECOLOR_LIST) return nullptr;
      if (SHORT2FROMMP(mp1) == LN_SELECT) ShowName(hwnd);
      if (SHORT2FROMMP(mp1) == LN_ENTER) WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), nullptr);
      return nullptr;
    case WM_COMMAND:
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1) == DID_OK ? TRUE : FALSE);
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_COMPARECOLOR);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

BOOL ChooseDifferenceColor(HWND owner, ComparePrefs& prefs) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, COMPARECOLOR_DLG, 0, IDD_COMPARECOLOR, &prefs);
  if (dialog == NULLHANDLE) return FALSE;
  const BOOL kept = WinProcessDlg(dialog) == TRUE;
  // A dismissed dialog is hidden but still exists, so its list can be asked until
  // WinDestroyWindow.
  const SHORT color = SelectedColor(dialog);
  if (kept && color >= 0 && color < kColorCount) prefs.difference = color;
  WinDestroyWindow(dialog);
  return kept;
}
