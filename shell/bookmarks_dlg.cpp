/*
 * Edits bookmarkState.marks directly through a list box whose row numbers are indexes into that
 * vector. Fill appends the rows in vector order, and Rename and Remove change the vector, save it
 * and then update the same row, so the two must stay in step. Changes are therefore kept however
 * the dialog ends; its result only tells the caller whether to move the cursor.
 */
#include "shell/bookmarks_dlg.h"

#include <string>

#include "engine/find_all_text.h"
#include "help/help_window.h"
#include "resources/find_ids.h"
#include "shell/bookmark_commands.h"

namespace {

// Limits the entry field and sizes the buffer Rename reads into, which has one more byte for the
// terminating null.
constexpr SHORT kNameLimit = 200;

std::string RowText(const Bookmark& mark) {
  std::string row = HexColumn(mark.offset) + "  " + DecimalColumn(mark.offset);
  if (!mark.name.empty()) row += "  " + mark.name;
  return row;
}

// Turns a selection outside the vector, or none, into LIT_NONE, so callers need only that one test
// before indexing.
SHORT Chosen(HWND hwnd) {
  const SHORT at = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, ID_BOOKMARKS_LIST, LM_QUERYSELECTION,
                                                  MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr));
  return at >= 0 && static_cast<size_t>(at) < bookmarkState.marks.size() ? at : LIT_NONE;
}

void Fill(HWND hwnd) {
  const HWND list = WinWindowFromID(hwnd, ID_BOOKMARKS_LIST);
  WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
  for (const Bookmark& mark : bookmarkState.marks)
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(RowText(mark).c_str()));
  WinSendDlgItemMsg(hwnd, ID_BOOKMARKS_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(kNameLimit), nullptr);
  if (!bookmarkState.marks.empty()) WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
  WinSetFocus(HWND_DESKTOP, list);
}

void ShowName(HWND hwnd) {
  const SHORT at = Chosen(hwnd);
  WinSetDlgItemText(hwnd, ID_BOOKMARKS_NAME,
                    at == LIT_NONE ? "" : bookmarkState.marks[static_cast<size_t>(at)].name.c_str());
}

void Rename(HWND hwnd) {
  const SHORT at = Chosen(hwnd);
  if (at == LIT_NONE) return;
  std::string name(kNameLimit + 1, '\0');
  const SHORT length = WinQueryDlgItemText(hwnd, ID_BOOKMARKS_NAME, static_cast<SHORT>(name.size()), name.data());
  // Cuts the buffer to the length really read. An empty field gives an empty name, and RowText
  // then leaves the name column out.
  name.resize(static_cast<size_t>(std::max<SHORT>(length, 0)));
  Bookmark& mark = bookmarkState.marks[static_cast<size_t>(at)];
  mark.name = name;
  SaveBookmarks();
  WinSendDlgItemMsg(hwnd, ID_BOOKMARKS_LIST, LM_SETITEMTEXT, MPFROMSHORT(static_cast<USHORT>(at)),
                    MPFROMP(RowText(mark).c_str()));
}

void Remove(HWND hwnd) {
  const SHORT at = Chosen(hwnd);
  if (at == LIT_NONE) return;
  bookmarkState.marks.erase(bookmarkState.marks.begin() + at);
  SaveBookmarks();
  const HWND list = WinWindowFromID(hwnd, ID_BOOKMARKS_LIST);
  WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(static_cast<USHORT>(at)), nullptr);
  const auto left = static_cast<SHORT>(bookmarkState.marks.size());
  // Keeps a row selected near the removed one. Removing row 2 of three leaves two, so min(2, 1)
  // selects row 1; removing row 0 selects the new row 0.
  if (left > 0) WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(std::min<SHORT>(at, left - 1))), MPFROMSHORT(TRUE));
  // Needed also when the last bookmark went: nothing is selected then, and the field is emptied.
  ShowName(hwnd);
}

// Without a chosen row the dialog stays open. The offset must be stored before the dismissal, as
// the caller reads it once the dialog has returned.
void GoTo(HWND hwnd) {
  const SHORT at = Chosen(hwnd);
  if (at == LIT_NONE) return;
  bookmarkState.chosen = bookmarkState.marks[static_cast<size_t>(at)].offset;
  WinDismissDlg(hwnd, TRUE);
}

}  // namespace

MRESULT BOOKMARKS_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      Fill(hwnd);
      ShowName(hwnd);
      return MRFROMSHORT(TRUE);
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == ID_BOOKMARKS_LIST && SHORT2FROMMP(mp1) == LN_SELECT) ShowName(hwnd);
      if (SHORT1FROMMP(mp1) == ID_BOOKMARKS_LIST && SHORT2FROMMP(mp1) == LN_ENTER) GoTo(hwnd);
      return nullptr;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: GoTo(hwnd); break;
        case ID_BOOKMARKS_RENAME: Rename(hwnd); break;
        case ID_BOOKMARKS_REMOVE: Remove(hwnd); break;
        default: WinDismissDlg(hwnd, FALSE); break;
      }
      return nullptr;
    case WM_HELP:
      ShowHelp(static_cast<SHORT>(IDD_BOOKMARKS));
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
