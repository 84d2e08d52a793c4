#include "shell/goto_dlg.h"

#include <cinttypes>
#include <cstdio>

#include "engine/offset_entry.h"
#include "engine/view_state.h"
#include "help/help_window.h"
#include "resources/edit_ids.h"
#include "shell/edit_state.h"

namespace {

constexpr SHORT kEntryLimit = 64;

void InitDialog(HWND hwnd) {
  char offset[24];
  std::snprintf(offset, sizeof offset, "%" PRIX64, CursorOffset(viewState));
  WinSendDlgItemMsg(hwnd, ID_GOTO_OFFSET, EM_SETTEXTLIMIT, MPFROMSHORT(kEntryLimit), nullptr);
  WinSetDlgItemText(hwnd, ID_GOTO_OFFSET, offset);
}

void Accept(HWND hwnd) {
  char text[kEntryLimit + 1] = {};
  WinQueryDlgItemText(hwnd, ID_GOTO_OFFSET, sizeof text, text);
  const OffsetEntry entry = ParseOffsetEntry(text, CursorOffset(viewState), viewState.fileSize);
  if (entry.result != OffsetEntry::Result::kOk) {
    WinMessageBox(HWND_DESKTOP, hwnd, OffsetEntryMessage(entry.result), "Go to Offset", 0,
                  MB_OK | MB_ICONEXCLAMATION | MB_MOVEABLE);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ID_GOTO_OFFSET));
    return;
  }
  editState.gotoOffset = entry.offset;
  WinDismissDlg(hwnd, TRUE);
}

}  // namespace

MRESULT GOTO_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      InitDialog(hwnd);
      return MRFROMSHORT(FALSE);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) Accept(hwnd);
      if (SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, FALSE);
      return nullptr;
    case WM_HELP:
      ShowHelp(IDD_GOTO);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
