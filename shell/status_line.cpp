#include "shell/status_line.h"

#include <cstring>

#include "engine/byte_source.h"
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
#include "support/shell_handles.h"

namespace {

constexpr char kStatusClass[] = "VexlorStatus";
constexpr LONG kMargin = 4;
constexpr COLOR kFace = CLR_PALEGRAY;

LONG SystemLineHeight(HWND hwnd) {
  const HPS hps = WinGetPS(hwnd);
  FONTMETRICS fm{};
  GpiQueryFontMetrics(hps, sizeof fm, &fm);
  WinReleasePS(hps);
  return fm.lMaxBaselineExt > 0 ? fm.lMaxBaselineExt : 14;
}

void SetText(const std::string& text) {
  if (editState.hwndStatus == NULLHANDLE || StatusLineText() == text) return;
  WinSetWindowText(editState.hwndStatus, text.c_str());
}

// A shadow line along the top, then each line of the text.
void Paint(HWND hwnd) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL box{};
  WinQueryWindowRect(hwnd, &box);
  WinFillRect(hps, &box, kFace);
  RECTL edge{box.xLeft, box.yTop - 1, box.xRight, box.yTop};
  WinFillRect(hps, &edge, CLR_DARKGRAY);
  const std::string text = StatusLineText();
  const LONG lineHeight = (box.yTop - box.yBottom - 2) / 2;
  size_t start = 0;
  for (int line = 0; line < 2 && start <= text.size(); ++line) {
    const size_t end = std::min(text.find('\n', start), text.size());
    RECTL r{box.xLeft + kMargin, box.yTop - 1 - (line + 1) * lineHeight, box.xRight - kMargin,
            box.yTop - 1 - line * lineHeight};
    if (end > start) {
      WinDrawText(hps, static_cast<SHORT>(end - start), text.c_str() + start, &r, CLR_BLACK, kFace,
                  DT_LEFT | DT_VCENTER);
    }
    start = end + 1;
  }
  WinEndPaint(hps);
}

MRESULT STATUS_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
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

void RegisterStatusLineClass(HAB hab) { WinRegisterClass(hab, kStatusClass, STATUS_WND_PROC, 0, 0); }

HWND CreateStatusLine(HWND frame) {
  const HWND status =
      WinCreateWindow(frame, kStatusClass, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, ID_STATUSLINE, nullptr, nullptr);
  editState.hwndStatus = status;
  WinSetAccessibleRole(status, WAR_STATUSBAR);
  AddFramePane(frame, {status, PaneSide::Bottom, 2 * SystemLineHeight(status) + 3});
  return status;
}

std::string StatusLineText() {
  if (editState.hwndStatus == NULLHANDLE) return {};
  const LONG length = WinQueryWindowTextLength(editState.hwndStatus);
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
  StatusLines lines = DescribeCursor(cursor, viewState.fileSize, bytes.first(std::min<size_t>(bytes.size(), 8)));
  if (!editState.note.empty()) lines.first += "    " + editState.note;
  if (ChangesChecked()) lines.first += "    " + std::string(kChangesChecked);
  SetText(StatusText(lines));
}

void StatusLineFollowsView(bool fileChanged) {
  const StatusFacts now{IsFileOpen() != FALSE, CursorOffset(viewState), viewState.fileSize, editState.selection,
                        editState.note, SearchRunning(), ChangesChecked()};
  if (!fileChanged && now == editState.statusShown) return;
  editState.statusShown = now;
  UpdateStatusLine();
}

void ShowSearchProgress(const std::string& progress) {
  const std::string text = StatusLineText();
  SetText(text.substr(0, text.find('\n')) + "\n" + progress);
  WinUpdateWindow(editState.hwndStatus);
}
