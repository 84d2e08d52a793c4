/*
 * Runs the Edit commands, whether they come from the pull-down or from a key. RunEditCommand stops
 * a running search, drops the command if no file is open, and passes it on to the bookmark, copy,
 * search or Go to Offset code. The dialogs leave their answers in editState, from which the
 * repeated searches take the last pattern.
 */
#include "shell/edit_commands.h"

#include "engine/file_window.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "resources/iddef.h"
#include "shell/added_menus.h"
#include "shell/bookmark_commands.h"
#include "shell/copy_bytes.h"
#include "shell/edit_state.h"
#include "shell/find_dlg.h"
#include "shell/goto_dlg.h"
#include "shell/search_runner.h"
#include "shell/selecting.h"

namespace {

constexpr USHORT kEditItems[] = {IDM_COPYHEX, IDM_COPYTEXT, IDM_FIND, IDM_FINDNEXT, IDM_FINDPREV, IDM_FINDALL,
                                 IDM_BOOKMARK, IDM_NEXTBOOKMARK, IDM_PREVBOOKMARK, IDM_BOOKMARKS, IDM_GOTO};

void GoToOffset(HWND hwnd) {
  // Only TRUE means that gotoOffset was accepted; Cancel and a dialog that could not be shown
  // leave the cursor alone.
  if (WinDlgBox(HWND_DESKTOP, hwnd, GOTO_DLG, 0, IDD_GOTO, nullptr) != TRUE) return;
  PlaceCursor(hwnd, editState.gotoOffset, Selection{});
}

// Find asks for the pattern and searches from the dialog; Find Next and
// Find Previous search with the last one, or, before there is one, open
// the dialog with their direction chosen.
void Find(HWND hwnd, bool askFirst, bool backward) {
  if (askFirst || !editState.haveFind) {
    // The direction is preset only when Find Next or Find Previous opens the dialog; Find itself
    // leaves the last choice standing.
    if (!askFirst) editState.find.backward = backward;
    WinDlgBox(HWND_DESKTOP, hwnd, FIND_DLG, 0, IDD_FIND, nullptr);
    return;
  }
  const ParsedPattern parsed = PatternOf(editState.find);
  if (!parsed.error.empty()) return;
  // The direction is the command's, not the one kept in editState.find, so Find Previous goes
  // backward even after a forward search.
  StartSearch(hwnd, parsed.pattern, ShownPattern(editState.find), backward);
}

// Find All lists every match of the last pattern, or, before there is
// one, opens the dialog.
void FindAll(HWND hwnd) {
  if (!editState.haveFind) {
    WinDlgBox(HWND_DESKTOP, hwnd, FIND_DLG, 0, IDD_FIND, nullptr);
    return;
  }
  const ParsedPattern parsed = PatternOf(editState.find);
  if (!parsed.error.empty()) return;
  StartFindAll(hwnd, parsed.pattern, ShownPattern(editState.find));
}

}  // namespace

void AddEditFeatures(HAB hab, HWND frame) {
  InsertPulldown(frame, IDM_EDIT, IDM_FILE, "~Edit");
  AddAcceleratorEntries(hab, frame, ID_EDIT_ACCELS);
  AddAcceleratorEntries(hab, frame, ID_FIND_ACCELS);
}

bool IsEditCommand(USHORT command) {
  return (command >= IDM_COPYHEX && command <= IDM_GOTO) || command == IDM_FINDALL || IsBookmarkCommand(command);
}

void RunEditCommand(HWND hwnd, USHORT command) {
  // This comes before the test for an open file, so each command passed here ends a search under
  // way, even a copy.
  CancelSearch(hwnd);
  if (!IsFileOpen()) return;
  if (IsBookmarkCommand(command)) {
    RunBookmarkCommand(hwnd, command);
    return;
  }
  switch (command) {
    case IDM_COPYHEX: CopySelection(hwnd, true); break;
    case IDM_COPYTEXT: CopySelection(hwnd, false); break;
    case IDM_FIND: Find(hwnd, true, false); break;
    case IDM_FINDNEXT: Find(hwnd, false, false); break;
    case IDM_FINDPREV: Find(hwnd, false, true); break;
    case IDM_FINDALL: FindAll(hwnd); break;
    case IDM_GOTO: GoToOffset(hwnd); break;
    default: break;
  }
}

void InitEditMenu(HWND frame) {
  for (USHORT id : kEditItems) SetItemAttribute(frame, id, MIA_DISABLED, !IsFileOpen());
}
