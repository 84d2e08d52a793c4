#include "shell/edit_commands.h"

#include <vector>

#include "engine/file_window.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "resources/iddef.h"
#include "shell/copy_bytes.h"
#include "shell/edit_state.h"
#include "shell/find_dlg.h"
#include "shell/goto_dlg.h"
#include "shell/search_runner.h"
#include "shell/selecting.h"
#include "shell/status_line.h"

namespace {

constexpr USHORT kEditItems[] = {IDM_COPYHEX, IDM_COPYTEXT, IDM_FIND, IDM_FINDNEXT, IDM_FINDPREV, IDM_GOTO};

void InsertEditMenu(HWND frame) {
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  const HWND pulldown = WinLoadMenu(bar, 0, IDM_EDIT);
  if (bar == NULLHANDLE || pulldown == NULLHANDLE) return;
  const SHORT afterFile = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(IDM_FILE, FALSE), nullptr)) + 1);
  MENUITEM item{afterFile, MIS_TEXT | MIS_SUBMENU, 0, IDM_EDIT, pulldown, 0};
  WinSendMsg(bar, MM_INSERTITEM, MPFROMP(&item), MPFROMP("~Edit"));
}

// The frame's table followed by the entries of table 1800.
void AddEditKeys(HAB hab, HWND frame) {
  const HACCEL current = WinQueryAccelTable(hab, frame);
  const HACCEL edit = WinLoadAccelTable(hab, 0, ID_EDIT_ACCELS);
  if (edit == NULLHANDLE) return;
  std::vector<ACCEL> entries;
  for (HACCEL table : {current, edit}) {
    if (table == NULLHANDLE) continue;
    const USHORT size = WinCopyAccelTable(table, nullptr, 0);
    std::vector<BYTE> bytes(size);
    auto* copy = reinterpret_cast<ACCELTABLE*>(bytes.data());
    WinCopyAccelTable(table, copy, size);
    entries.insert(entries.end(), copy->aaccel, copy->aaccel + copy->cAccel);
    WinDestroyAccelTable(table);
  }
  std::vector<BYTE> merged(offsetof(ACCELTABLE, aaccel) + entries.size() * sizeof(ACCEL));
  auto* table = reinterpret_cast<ACCELTABLE*>(merged.data());
  table->cAccel = static_cast<USHORT>(entries.size());
  table->codepage = TEMPLATE_CODEPAGE;
  std::copy(entries.begin(), entries.end(), table->aaccel);
  const HACCEL both = WinCreateAccelTable(hab, table);
  WinSetAccelTable(hab, both, frame);
  WinDestroyAccelTable(both);
}

void GoToOffset(HWND hwnd) {
  if (WinDlgBox(HWND_DESKTOP, hwnd, GOTO_DLG, 0, IDD_GOTO, nullptr) != TRUE) return;
  PlaceCursor(hwnd, editState.gotoOffset, Selection{});
}

// Find asks for the pattern and searches from the dialog; Find Next and
// Find Previous search with the last one, or, before there is one, open
// the dialog with their direction chosen.
void Find(HWND hwnd, bool askFirst, bool backward) {
  if (askFirst || !editState.haveFind) {
    if (!askFirst) editState.find.backward = backward;
    WinDlgBox(HWND_DESKTOP, hwnd, FIND_DLG, 0, IDD_FIND, nullptr);
    return;
  }
  const ParsedPattern parsed = PatternOf(editState.find);
  if (!parsed.error.empty()) return;
  StartSearch(hwnd, parsed.pattern, ShownPattern(editState.find), backward);
}

}  // namespace

void AddEditFeatures(HAB hab, HWND frame) {
  InsertEditMenu(frame);
  AddEditKeys(hab, frame);
}

bool IsEditCommand(USHORT command) { return command >= IDM_COPYHEX && command <= IDM_GOTO; }

void RunEditCommand(HWND hwnd, USHORT command) {
  CancelSearch(hwnd);
  if (!IsFileOpen()) return;
  switch (command) {
    case IDM_COPYHEX: CopySelection(hwnd, true); break;
    case IDM_COPYTEXT: CopySelection(hwnd, false); break;
    case IDM_FIND: Find(hwnd, true, false); break;
    case IDM_FINDNEXT: Find(hwnd, false, false); break;
    case IDM_FINDPREV: Find(hwnd, false, true); break;
    case IDM_GOTO: GoToOffset(hwnd); break;
    default: break;
  }
}

void InitEditMenu(HWND frame) {
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  const USHORT state = IsFileOpen() ? 0 : MIA_DISABLED;
  for (USHORT id : kEditItems) WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(MIA_DISABLED, state));
}
