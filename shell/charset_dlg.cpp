/*
 * Offers the character sets in a list whose row numbers are the Charset values, and hands the
 * chosen one to ChooseCharset, which applies and saves it. Nothing changes while the user moves
 * through the list; only Accept acts.
 */
#include "shell/charset_dlg.h"

#include "engine/charsets.h"
#include "help/help_window.h"
#include "pm/win.h"
#include "resources/charset_ids.h"
#include "engine/charset_choice.h"
#include "shell/charset_commands.h"

namespace {

void FillList(HWND hwnd) {
  const HWND list = WinWindowFromID(hwnd, ID_CHARSET_LIST);
  for (size_t i = 0; i < kCharsetCount; ++i) {
    const auto set = static_cast<Charset>(i);
    const char* name = set == Charset::Dump ? "ASCII (the dump's own column)" : CharsetName(set);
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(name));
  }
  // Works because row i was appended for Charset value i; another order or a sorted list would
  // select, and later accept, the wrong set.
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(charsetChoice.set)), MPFROMSHORT(TRUE));
  WinSetFocus(HWND_DESKTOP, list);
}

void Accept(HWND hwnd) {
  const SHORT chosen = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, ID_CHARSET_LIST, LM_QUERYSELECTION,
                                                      MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr));
  // With no valid selection the set stays as it is, but the dialog still ends with TRUE.
  if (chosen >= 0 && static_cast<size_t>(chosen) < kCharsetCount) ChooseCharset(static_cast<Charset>(chosen));
  WinDismissDlg(hwnd, TRUE);
}

}  // namespace

MRESULT CHARSET_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      FillList(hwnd);
      return MRFROMSHORT(TRUE);
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == ID_CHARSET_LIST && SHORT2FROMMP(mp1) == LN_ENTER) Accept(hwnd);
      return nullptr;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        Accept(hwnd);
      } else {
        // Any command other than OK ends the dialog without touching the set.
        WinDismissDlg(hwnd, FALSE);
      }
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_CHARSET);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
