/*
 * Lets the user edit a working copy of the class colours, held in the item handles of the class
 * list. Init fills the handles from the caller's prefs, and the two lists then read and write them
 * as selections change. ChooseByteClassColors copies them back only after OK, so any other ending
 * leaves the prefs untouched. Row numbers serve as class and colour values, so both lists must
 * keep the order in which Init fills them.
 */
#include "shell/byte_class_dlg.h"

#include "engine/byte_kind.h"
#include "help/help_window.h"
#include "pm/win.h"
#include "prefs/byte_class_prefs.h"
#include "prefs/color_table.h"
#include "resources/charset_ids.h"

namespace {

SHORT Selected(HWND hwnd, USHORT list) {
  return SHORT1FROMMR(WinSendDlgItemMsg(hwnd, list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr));
}

void Select(HWND hwnd, USHORT list, SHORT item) {
  WinSendDlgItemMsg(hwnd, list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(item)), MPFROMSHORT(TRUE));
}

// The colour kept with a class's item.
LONG ColorOfClass(HWND hwnd, SHORT cls) {
  return LONGFROMMR(WinSendDlgItemMsg(hwnd, ID_BYTECLASS_LIST, LM_QUERYITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(cls)), nullptr));
}

void ShowColorOfClass(HWND hwnd) {
  const SHORT cls = Selected(hwnd, ID_BYTECLASS_LIST);
  if (cls < 0 || static_cast<size_t>(cls) >= kByteClassCount) return;
  // The colour value is used as the row number. If this selection is reported back as LN_SELECT,
  // GiveColorToClass merely stores the same colour again.
  Select(hwnd, ID_BYTECLASS_COLORS, static_cast<SHORT>(ColorOfClass(hwnd, cls)));
}

void GiveColorToClass(HWND hwnd) {
  const SHORT cls = Selected(hwnd, ID_BYTECLASS_LIST);
  const SHORT color = Selected(hwnd, ID_BYTECLASS_COLORS);
  // Both lists need a valid selection; otherwise the class keeps the colour it has.
  if (cls < 0 || static_cast<size_t>(cls) >= kByteClassCount || color < 0 || color >= kColorCount) return;
  WinSendDlgItemMsg(hwnd, ID_BYTECLASS_LIST, LM_SETITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(cls)), MPFROMLONG(color));
}

void Init(HWND hwnd, const ByteClassPrefs* prefs) {
  for (size_t i = 0; i < kByteClassCount; ++i) {
    const SHORT item = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, ID_BYTECLASS_LIST, LM_INSERTITEM,
                                                      MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                                                      MPFROMP(ByteClassName(static_cast<ByteClass>(i)))));
    // Without prefs the rows start with the default colours of a fresh ByteClassPrefs.
    const LONG color = prefs != nullptr ? prefs->colors[i] : ByteClassPrefs{}.colors[i];
    WinSendDlgItemMsg(hwnd, ID_BYTECLASS_LIST, LM_SETITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(item)), MPFROMLONG(color));
  }
  for (const ColorTableEntry& entry : ColorTable) {
    WinSendDlgItemMsg(hwnd, ID_BYTECLASS_COLORS, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                      MPFROMP(entry.name));
  }
  Select(hwnd, ID_BYTECLASS_LIST, 0);
  // Comes after both lists are filled, since it selects a row in the colour list.
  ShowColorOfClass(hwnd);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ID_BYTECLASS_LIST));
}

}  // namespace

MRESULT BYTECLASS_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      Init(hwnd, static_cast<const ByteClassPrefs*>(PVOIDFROMMP(mp2)));
      return MRFROMSHORT(TRUE);
    case WM_CONTROL:
      if (SHORT2FROMMP(mp1) == LN_SELECT && SHORT1FROMMP(mp1) == ID_BYTECLASS_LIST) ShowColorOfClass(hwnd);
      if (SHORT2FROMMP(mp1) == LN_SELECT && SHORT1FROMMP(mp1) == ID_BYTECLASS_COLORS) GiveColorToClass(hwnd);
      // Enter or a double click in either list takes the same path as OK, including the last
      // colour transfer.
      if (SHORT2FROMMP(mp1) == LN_ENTER) WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), nullptr);
      return nullptr;
    case WM_COMMAND:
      // OK takes the colour shown for the class shown, however it was chosen.
      if (SHORT1FROMMP(mp1) == DID_OK) GiveColorToClass(hwnd);
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1) == DID_OK ? TRUE : FALSE);
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_BYTECLASSES);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

BOOL ChooseByteClassColors(HWND owner, ByteClassPrefs& prefs) {
  // Loaded and run in two steps, not with WinDlgBox, because the list items must outlive the
  // dismissal: the colours are read from them afterwards. The address of prefs reaches Init as mp2
  // of WM_INITDLG.
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, BYTECLASS_DLG, 0, IDD_BYTECLASSES, &prefs);
  if (dialog == NULLHANDLE) return FALSE;
  const BOOL kept = WinProcessDlg(dialog) == TRUE;
  if (kept) {
    // Must run before the dialog is destroyed, as the handles go with the list.
    for (size_t i = 0; i < kByteClassCount; ++i) prefs.colors[i] = ColorOfClass(dialog, static_cast<SHORT>(i));
  }
  WinDestroyWindow(dialog);
  return kept;
}
