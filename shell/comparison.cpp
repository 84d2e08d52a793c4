/*
 * Starts, follows and ends the comparison of the shown file with a second one, and colours the
 * bytes that differ. AskForComparedFile gets a name for StartComparison, which opens the file,
 * fills compareState, shows the pane and starts the count; EndComparison takes all that back.
 * MarkDifferingCells reads the other file for each line it is given, so the colours do not wait
 * for the count.
 */
#include "shell/comparison.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "files/open_dlg.h"
#include "files/open_dump_file.h"
#include "files/open_read_only.h"
#include "pm/dos.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "pm/win.h"
#include "prefs/compare_prefs.h"
#include "resources/iddef.h"
#include "shell/compare_color_dlg.h"
#include "shell/compare_pane.h"
#include "shell/compare_runner.h"
#include "shell/compare_state.h"
#include "shell/dump_accessible.h"
#include "shell/edit_state.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

namespace {

constexpr char kTitleJoin[] = " <> ";

uint64_t SizeOf(HFILE file) {
  FILESTATUSL status{};
  // A failed query gives size 0, so the second file then counts as empty.
  if (DosQFileInfo(file, FIL_STANDARDL, &status, sizeof(status)) != NO_ERROR) return 0;
  return status.cbFile;
}

std::string FrameTitle() {
  char title[512] = {};
  WinQueryWindowText(shell.hwndFrame, sizeof title, title);
  return title;
}

void ShowUnableToCompare(HWND owner, const char* name) {
  const std::string text = std::string("Unable to open ") + name + " to compare";
  WinMessageBox(HWND_DESKTOP, owner, text.c_str(), "Compare With", 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

// The title before the comparison ("A"), kept so that ending it gives it
// back.
std::string& TitleBefore() {
  static std::string title;
  return title;
}

}  // namespace

BOOL StartComparison(HWND owner, const char* name) {
  if (!IsFileOpen()) return FALSE;
  HFILE file = kNoFile;
  if (OpenReadOnly(name, &file) != NO_ERROR) {
    ShowUnableToCompare(owner, name);
    return FALSE;
  }
  // Done only after the new file has opened, so a bad name leaves the present comparison as it is.
  // It must come before FrameTitle is read: otherwise "A <> B" would be kept as the title before,
  // and the next title would read "A <> B <> C".
  if (Comparing()) EndComparison();
  CompareState& c = compareState;
  c.active = true;
  c.file = file;
  // Named as the first file is in the title, whichever way it was given.
  std::string given(name);
  c.name = ShownNameOf(given.data());
  c.size = SizeOf(file);
  c.counted = false;
  c.haveRun = false;
  c.differenceColor = DifferenceColorOf(LoadComparePrefs(shell.hab));
  // The second file is followed as the first is: its changes are told to
  // its dump's pane.
  WinWatchFile(c.pane, file);
  TitleBefore() = FrameTitle();
  WinSetWindowText(shell.hwndFrame, (TitleBefore() + kTitleJoin + c.name).c_str());
  // The record must be filled by now: the pane paints from its name and size, and the count takes
  // the size from it.
  ShowComparePane(true);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  StartDifferenceCount(shell.hwndClient);
  return TRUE;
}

void EndComparison() {
  CompareState& c = compareState;
  if (!c.active) return;
  // The scan reads through c.file, so it stops before the handle is closed. Cancelling leaves a
  // note in the status line, which the next line clears.
  CancelCompareScan(shell.hwndClient);
  editState.note.clear();
  WinWatchFile(c.pane, kNoFile);
  DosClose(c.file);
  const HWND pane = c.pane;
  // Resets every field at once, the pane's handle too. The pane window outlives the comparison, so
  // its handle is put back before ShowComparePane, which does nothing without one.
  c = CompareState{};
  c.pane = pane;
  ShowComparePane(false);
  WinSetWindowText(shell.hwndFrame, TitleBefore().c_str());
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  UpdateStatusLine();
}

void FollowComparedFiles(bool secondChanged) {
  if (!Comparing()) return;
  if (secondChanged) {
    // The size is read again before the recount, which builds its scan from it. A change of the
    // first file needs only the recount here.
    compareState.size = SizeOf(compareState.file);
    WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
    WinInvalidateRect(compareState.pane, nullptr, FALSE);
  }
  RecountDifferences(shell.hwndClient);
}

void ChooseComparisonColor(HWND owner) {
  ComparePrefs prefs = LoadComparePrefs(shell.hab);
  if (!ChooseDifferenceColor(owner, prefs)) return;
  // Saved even when no comparison is shown; the next one loads the colour from the profile.
  SaveComparePrefs(shell.hab, prefs);
  if (!Comparing()) return;
  compareState.differenceColor = DifferenceColorOf(prefs);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  WinInvalidateRect(compareState.pane, nullptr, FALSE);
  // A screen reader hears of the new colour of the differences.
  TellDumpText();
}

bool ComparisonTakesEsc(USHORT flags, USHORT vk) {
  // Only the press of Esc counts, not its release. The first Esc stops a running scan, and the
  // next one ends the comparison; true means the key was used up here.
  if (!Comparing() || (flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY) || vk != VK_ESC) return false;
  if (CompareScanRunning()) {
    CancelCompareScan(shell.hwndClient);
  } else {
    EndComparison();
  }
  return true;
}

void MarkDifferingCells(DumpSide side, const BYTE* buffer, USHORT count, uint64_t offset, const DumpLayout& layout,
                        COLOR* colors, int cells) {
  // A dump line holds 16 bytes at most: the other file's line is read as
  // a dump line is read, into a line's room, never more (a read that fails
  // or ends early leaves the rest differing).
  const USHORT bytes = std::min<USHORT>(count, kLineBytes);
  if (!Comparing() || bytes == 0) return;
  BYTE other[kLineBytes];
  // Each side is held against the opposite file, so both dumps mark the same offsets.
  const ByteSource& source = side == DumpSide::kShown ? comparedBytes : shownBytes;
  source.MoveTo(offset);
  const size_t got = source.ReadOn(other, bytes);
  const COLOR mark = compareState.differenceColor;
  for (size_t i = 0; i < bytes; ++i) {
    // The test of got comes first because other is filled only that far. With bytes 16 and got 10,
    // bytes 10 to 15 are marked whatever buffer holds.
    if (i < got && other[i] == buffer[i]) continue;
    const int at = static_cast<int>(i);
    // A byte owns two adjoining hex cells and one character cell; cells outside the caller's array
    // are skipped.
    for (const int cell : {layout.HexCell(at), layout.HexCell(at) + 1, layout.CharCell(at)})
      if (cell >= 0 && cell < cells) colors[cell] = mark;
  }
}

void AskForComparedFile(HWND owner) {
  if (!IsFileOpen()) return;
  static char title[] = "Compare With";
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, PICK_DLG, 0, IDD_OPEN, title);
  if (dialog == NULLHANDLE) return;
  const bool picked = WinProcessDlg(dialog) == TRUE;
  char name[1024] = {};
  // The name is fetched while the dialog still exists; an empty one starts nothing.
  if (picked) WinQueryDlgItemText(dialog, ID_OPEN_NAME, sizeof name, name);
  WinDestroyWindow(dialog);
  if (picked && name[0] != '\0') StartComparison(owner, name);
}
