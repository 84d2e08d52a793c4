/*
 * Wraps list-box messages to a dialog's control, turning their packed results into plain values.
 */
#include "files/list_routines.h"

#include "pm/win.h"

BOOL QuerySelectedText(HWND dialog, USHORT id, char* buf, USHORT length) {
  const auto item = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, LM_QUERYSELECTION, nullptr, nullptr)));
  // An index of 0 is a valid selection, so only LIT_NONE means nothing is selected.
  if (item == static_cast<SHORT>(LIT_NONE) || length == 0) return FALSE;
  WinSendDlgItemMsg(dialog, id, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(item), length), buf);
  return TRUE;
}

SHORT ListInsertSorted(HWND dialog, USHORT id, const char* text) {
  return static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(
      dialog, id, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)), const_cast<char*>(text))));
}

void ListDeselectAll(HWND dialog, USHORT id) {
  // Selecting LIT_NONE clears the selection whichever item holds it.
  WinSendDlgItemMsg(dialog, id, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_NONE)), MPFROMSHORT(TRUE));
}

void ListTakeTabStop(HWND dialog, USHORT id) {
  const HWND list = WinWindowFromID(dialog, id);
  // The old style is read first and OR-ed in, so its other bits survive.
  WinSetWindowULong(list, QWL_STYLE, WinQueryWindowULong(list, QWL_STYLE) | WS_TABSTOP);
}
