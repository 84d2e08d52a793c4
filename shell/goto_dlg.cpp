/*
 * Offers the cursor's offset for editing and checks what comes back; the cursor itself is moved by
 * the caller, from editState.gotoOffset, once the dialog has ended with TRUE.
 */
#include "shell/goto_dlg.h"

#include <cinttypes>
#include <cstdio>

#include "engine/offset_entry.h"
#include "engine/view_state.h"
#include "resources/edit_ids.h"
#include "shell/entry_dialog.h"
#include "shell/edit_state.h"

namespace {

constexpr SHORT kEntryLimit = 64;

void InitDialog(HWND hwnd) {
  // A 64-bit value has at most 16 hex digits, so 24 characters hold it with its terminating zero.
  char offset[24];
  std::snprintf(offset, sizeof offset, "%" PRIX64, CursorOffset(viewState));
  WinSendDlgItemMsg(hwnd, ID_GOTO_OFFSET, EM_SETTEXTLIMIT, MPFROMSHORT(kEntryLimit), nullptr);
  WinSetDlgItemText(hwnd, ID_GOTO_OFFSET, offset);
}

void Accept(HWND hwnd) {
  char text[kEntryLimit + 1] = {};
  WinQueryDlgItemText(hwnd, ID_GOTO_OFFSET, sizeof text, text);
  // The entry is judged against the present cursor and file size. gotoOffset is written only for
  // kOk, so a refusal leaves its old value.
  const OffsetEntry entry = ParseOffsetEntry(text, CursorOffset(viewState), viewState.fileSize);
  if (entry.result != OffsetEntry::Result::kOk) {
    RefuseEntry(hwnd, OffsetEntryMessage(entry.result), "Go to Offset", ID_GOTO_OFFSET);
    return;
  }
  editState.gotoOffset = entry.offset;
  WinDismissDlg(hwnd, TRUE);
}

}  // namespace

MRESULT GOTO_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return EntryDialogProc(hwnd, msg, mp1, mp2, InitDialog, Accept, IDD_GOTO);
}
