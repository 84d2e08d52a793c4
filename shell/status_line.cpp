/*
 * Builds the status text from the cursor, the selection, the note and the comparison, and keeps it
 * as the window text of the status pane, which the pane's procedure reads back to paint.
 * StatusLineFollowsView compares a snapshot of these facts with the last one and calls
 * UpdateStatusLine when they differ. While a search runs, ShowSearchProgress replaces the middle
 * line and UpdateStatusLine leaves the text alone. Lines are parted by newlines, so code that
 * edits the text must keep that form.
 */
#include "shell/status_line.h"

#include "shell/compare_runner.h"

#include <cstring>

#include "engine/byte_source.h"
#include "engine/charset_choice.h"
#include "engine/file_window.h"
#include "engine/selection.h"
#include "engine/status_text.h"
#include "engine/view_state.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "shell/cursor_bytes.h"
#include "shell/dump_accessible.h"
#include "shell/edit_state.h"
#include "shell/frame_panes.h"
#include "shell/status_paint.h"
#include "support/shell_handles.h"

namespace {

constexpr char kStatusClass[] = "VexlorStatus";
constexpr LONG kLines = 3;

LONG SystemLineHeight(HWND hwnd) {
  const HPS hps = WinGetPS(hwnd);
  FONTMETRICS fm{};
  GpiQueryFontMetrics(hps, sizeof fm, &fm);
  WinReleasePS(hps);
  // A font that reports no height counts as 14, so the pane does not collapse.
  return fm.lMaxBaselineExt > 0 ? fm.lMaxBaselineExt : 14;
}

void SetText(const std::string& text) {
  // Does nothing before the pane exists, so callers need not check for it.
  if (editState.hwndStatus == NULLHANDLE || StatusLineText() == text) return;
  WinSetWindowText(editState.hwndStatus, text.c_str());
}

// Three text lines and 3 more units for the edge and slack: a line height of 16 gives a pane 51
// high. The font is measured on each call, which lets a change of resolution reuse this.
FramePane PaneRecord(HWND status) { return {status, PaneSide::Bottom, kLines * SystemLineHeight(status) + 3}; }

MRESULT STATUS_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_SYSVALUECHANGED:  // as high as its lines at the new resolution
      ChangeFramePane(WinQueryWindow(hwnd, QW_PARENT, FALSE), PaneRecord(hwnd));
      return nullptr;
    case WM_PAINT:
      PaintStatusLine(hwnd, StatusLineText(), viewState.fileSize);
      return nullptr;
    case WM_SIZE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// Where the host tells nothing of the shown file's changes, they are
// checked once a second, and the line says so.
constexpr char kChangesChecked[] = "(changes checked every second)";

bool ChangesChecked() { return (WinQueryFileWatch(shell.hwndClient) & FW_CHECKED) != 0; }

}  // namespace

HWND CreateStatusLine(HWND frame) {
  const HWND status = CreatePaneWindow(frame, kStatusClass, STATUS_WND_PROC, WS_VISIBLE, ID_STATUSLINE);
  editState.hwndStatus = status;
  WinSetAccessibleRole(status, WAR_STATUSBAR);
  AddFramePane(frame, PaneRecord(status));
  return status;
}

std::string StatusLineText() {
  if (editState.hwndStatus == NULLHANDLE) return {};
  const LONG length = WinQueryWindowTextLength(editState.hwndStatus);
  // One more than the length makes room for the closing zero; the text is then cut at the first
  // zero, so the result holds just what was copied.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  WinQueryWindowText(editState.hwndStatus, static_cast<SHORT>(text.size()), text.data());
  text.resize(std::strlen(text.c_str()));
  return text;
}

void UpdateStatusLine() {
  // A screen reader hears of the same changes in the dump.
  TellDumpText();
  if (!IsFileOpen()) {
    SetText("");
    return;
  }
  if (SearchRunning()) return;  // the progress stays until the search ends
  const uint64_t cursor = CursorOffset(viewState);
  // The bytes the value inspector shows too, read once for both.
  const std::span<const uint8_t> bytes = BytesAtCursor().Read();
  // At most 8 bytes are passed, enough for a 64-bit value; near the end of the file there may be
  // fewer, and the span is cut to what was read.
  StatusLines lines = DescribeCursor(cursor, viewState.fileSize, bytes.first(std::min<size_t>(bytes.size(), 8)));
  const std::string selection =
      editState.selection.active ? DescribeSelection(SelectedBytes(editState.selection, cursor)) : "";
  const std::string checked = ChangesChecked() ? kChangesChecked : "";
  // Joined from the inside out, so the line reads selection, note, comparison, then the remark on
  // checking.
  lines.third = SelectionAndNote(selection, SelectionAndNote(editState.note, SelectionAndNote(CompareSummary(), checked)));
  if (charsetChoice.set != Charset::Dump) lines.first += std::string("    ") + CharsetName(charsetChoice.set);
  SetText(StatusText(lines));
}

void StatusLineFollowsView(bool fileChanged) {
  // The note and the running state are part of the snapshot, so a search that ends without moving
  // the cursor still brings the line up to date.
  const StatusFacts now{IsFileOpen() != FALSE, CursorOffset(viewState), viewState.fileSize, editState.selection,
                        editState.note, SearchRunning(), ChangesChecked()};
  if (!fileChanged && now == editState.statusShown) return;
  editState.statusShown = now;
  UpdateStatusLine();
}

std::string FitStatusLine(const std::string& before, const std::string& middle, const std::string& after) {
  if (editState.hwndStatus == NULLHANDLE) return before + middle + after;
  RECTL box{};
  WinQueryWindowRect(editState.hwndStatus, &box);
  const HPS hps = WinGetPS(editState.hwndStatus);
  // The margin is taken off both sides, to match where the painting starts and ends its text. The
  // presentation space must stay held until FitMiddle returns, since the measuring function uses
  // it.
  const std::string shown = FitMiddle(before, middle, after, box.xRight - box.xLeft - 2 * kStatusMargin,
                                      [hps](const std::string& s) { return MeasureText(hps, s); });
  WinReleasePS(hps);
  return shown;
}

// Swaps the middle line and keeps the others: first, second and third become first, progress and
// third. With no newline in the text, the whole of it counts as the first line and the third is
// empty.
void ShowSearchProgress(const std::string& progress) {
  const std::string text = StatusLineText();
  const size_t first = text.find('\n');
  const size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
  const std::string third = second == std::string::npos ? "" : text.substr(second + 1);
  SetText(text.substr(0, first) + "\n" + progress + "\n" + third);
  WinUpdateWindow(editState.hwndStatus);
}
