#include "shell/comparison.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <string>
#include <utility>

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "files/open_dlg.h"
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
#include "shell/edit_state.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

namespace {

constexpr USHORT kOpenMode = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_FAIL_ON_ERROR;
constexpr char kTitleJoin[] = " <> ";

uint64_t SizeOf(HFILE file) {
  FILESTATUSL status{};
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
  USHORT action = 0;
  DosError(HARDERROR_DISABLE);
  const USHORT rc = DosOpen(name, &file, &action, 0, FILE_NORMAL, FILE_OPEN, kOpenMode, 0);
  DosError(HARDERROR_ENABLE);
  if (rc != NO_ERROR) {
    ShowUnableToCompare(owner, name);
    return FALSE;
  }
  if (Comparing()) EndComparison();
  CompareState& c = compareState;
  c.active = true;
  c.file = file;
  const std::string_view given(name);
  c.name = std::string(given.starts_with(kVerbatimNamePrefix) ? given.substr(std::strlen(kVerbatimNamePrefix)) : given);
  c.size = SizeOf(file);
  c.counted = false;
  c.haveRun = false;
  c.differenceColor = DifferenceColorOf(LoadComparePrefs(shell.hab));
  TitleBefore() = FrameTitle();
  WinSetWindowText(shell.hwndFrame, (TitleBefore() + kTitleJoin + c.name).c_str());
  ShowComparePane(true);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  StartDifferenceCount(shell.hwndClient);
  return TRUE;
}

void EndComparison() {
  CompareState& c = compareState;
  if (!c.active) return;
  CancelCompareScan(shell.hwndClient);
  editState.note.clear();
  DosClose(c.file);
  const HWND pane = c.pane;
  c = CompareState{};
  c.pane = pane;
  ShowComparePane(false);
  WinSetWindowText(shell.hwndFrame, TitleBefore().c_str());
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  UpdateStatusLine();
}

void ChooseComparisonColor(HWND owner) {
  ComparePrefs prefs = LoadComparePrefs(shell.hab);
  if (!ChooseDifferenceColor(owner, prefs)) return;
  SaveComparePrefs(shell.hab, prefs);
  if (!Comparing()) return;
  compareState.differenceColor = DifferenceColorOf(prefs);
  WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
  WinInvalidateRect(compareState.pane, nullptr, FALSE);
}

bool ComparisonTakesEsc(USHORT flags, USHORT vk) {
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
  if (!Comparing() || count == 0) return;
  BYTE other[kLineBytes];
  const ByteSource& source = side == DumpSide::kShown ? comparedBytes : shownBytes;
  const size_t got = source.Read(offset, other, count).got;
  const COLOR mark = compareState.differenceColor;
  for (int i = 0; i < count; ++i) {
    if (static_cast<size_t>(i) < got && other[i] == buffer[i]) continue;
    for (const int cell : {layout.HexCell(i), layout.HexCell(i) + 1, layout.CharCell(i)})
      if (cell < cells) colors[cell] = mark;
  }
}

void AskForComparedFile(HWND owner) {
  if (!IsFileOpen()) return;
  static char title[] = "Compare With";
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, PICK_DLG, 0, IDD_OPEN, title);
  if (dialog == NULLHANDLE) return;
  const bool picked = WinProcessDlg(dialog) == TRUE;
  char name[1024] = {};
  if (picked) WinQueryDlgItemText(dialog, ID_OPEN_NAME, sizeof name, name);
  WinDestroyWindow(dialog);
  if (picked && name[0] != '\0') StartComparison(owner, name);
}
