#include "shell/inspector_pane.h"

#include <algorithm>
#include <vector>

#include "engine/byte_source.h"
#include "engine/dump_layout.h"
#include "engine/file_window.h"
#include "engine/inspector_grid.h"
#include "engine/offset_entry.h"
#include "engine/selection.h"
#include "engine/view_state.h"
#include "help/help_window.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "pm/win.h"
#include "resources/view_ids.h"
#include "shell/cursor_bytes.h"
#include "shell/edit_state.h"
#include "shell/frame_geometry.h"
#include "shell/frame_panes.h"
#include "shell/inspector_accessible.h"
#include "shell/inspector_state.h"
#include "shell/selecting.h"
#include "support/shell_handles.h"

namespace {

constexpr char kInspectorClass[] = "VexlorInspector";
constexpr COLOR kFace = CLR_PALEGRAY;
// The widest value a row shows.
constexpr char kWidestValue[] = "{00000000-0000-0000-0000-000000000000}";

LONG TextWidth(HPS hps, const char* text) {
  RECTL box{0, 0, 0x4000, 0x100};
  WinDrawText(hps, -1, text, &box, 0, 0, DT_LEFT | DT_QUERYEXTENT);
  return box.xRight - box.xLeft;
}

void MeasureColumns(HWND hwnd) {
  const HPS hps = WinGetPS(hwnd);
  FONTMETRICS fm{};
  GpiQueryFontMetrics(hps, sizeof fm, &fm);
  InspectorState& s = inspectorState;
  s.rowHeight = (fm.lMaxBaselineExt > 0 ? fm.lMaxBaselineExt : 14) + 2;
  LONG widest = 0;
  for (size_t i = 0; i < kInspectorRows; ++i) {
    widest = std::max(widest, TextWidth(hps, InspectorLabel(static_cast<InspectorRow>(i))));
  }
  // Gaps and margins in the face's own measure, so they scale with it.
  s.gap = TextWidth(hps, "mm");
  s.margin = s.gap / 2;
  s.labelWidth = widest + s.gap;
  s.valueWidth = TextWidth(hps, kWidestValue);
  WinReleasePS(hps);
}

LONG ColumnWidth() { return inspectorState.labelWidth + inspectorState.valueWidth + inspectorState.gap; }
LONG PaneWidth() { return 2 * inspectorState.margin + ColumnWidth() - inspectorState.gap; }

InspectorGrid GridOf(LONG width) { return GridFor(width - 2 * inspectorState.margin + inspectorState.gap, ColumnWidth(), kInspectorRows); }

// The frame's answers for the pane's place: beside the dump only while the
// client keeps the whole dump line; below it as high as its rows need.
// (The dump's cell as the font set-up will choose it, before it has: the
// first layout of the frame, before it first shows, is its final one.)
LONG DumpLineWidthNeeded() { return DumpLineWidth(shell.hpsClient); }

LONG HeightBelow(HWND, LONG width) { return GridOf(width).rowsPerColumn * inspectorState.rowHeight + 2 * inspectorState.margin; }

FramePane PaneRecord() {
  const bool shown = inspectorState.prefs.inspectorShown;
  return FramePane{inspectorState.hwnd, PaneSide::Right, shown ? PaneWidth() : 0, DumpLineWidthNeeded, HeightBelow};
}

// A row's label and value boxes in the pane.
struct RowBoxes {
  RECTL label;
  RECTL value;
};

RowBoxes BoxesOf(HWND hwnd, size_t row) {
  RECTL pane{};
  WinQueryWindowRect(hwnd, &pane);
  const InspectorGrid grid = GridOf(pane.xRight - pane.xLeft);
  const GridCell cell = CellOfRow(grid, row);
  const LONG left = pane.xLeft + inspectorState.margin + cell.column * ColumnWidth();
  const LONG top = pane.yTop - inspectorState.margin - cell.line * inspectorState.rowHeight;
  const LONG bottom = top - inspectorState.rowHeight;
  const LONG valueLeft = left + inspectorState.labelWidth;
  return {{left, bottom, valueLeft, top}, {valueLeft, bottom, valueLeft + inspectorState.valueWidth, top}};
}

bool HasFocus(HWND hwnd) { return WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd; }

void PaintRow(HPS hps, HWND hwnd, size_t row, bool chosen) {
  const RowBoxes boxes = BoxesOf(hwnd, row);
  const COLOR back = chosen ? CLR_DARKBLUE : kFace;
  const COLOR fore = chosen ? CLR_WHITE : CLR_BLACK;
  RECTL whole{boxes.label.xLeft - 2, boxes.label.yBottom, boxes.value.xRight, boxes.label.yTop};
  WinFillRect(hps, &whole, back);
  RECTL label = boxes.label;
  WinDrawText(hps, -1, InspectorLabel(static_cast<InspectorRow>(row)), &label, chosen ? fore : CLR_DARKGRAY, back,
              DT_LEFT | DT_VCENTER);
  RECTL value = boxes.value;
  const InspectedValue& shown = inspectorState.values[row];
  const bool drawable = shown.glyph == 0 || GpiQueryCharDefined(hps, static_cast<ULONG>(shown.glyph));
  const std::string text = drawable ? shown.text : WithoutGlyph(shown);
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &value, fore, back, DT_LEFT | DT_VCENTER);
}

// The face, a shadow line along the edge that meets the dump, each row.
void Paint(HWND hwnd) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  RECTL box{};
  WinQueryWindowRect(hwnd, &box);
  WinFillRect(hps, &box, kFace);
  const bool beside = box.yTop - box.yBottom > HeightBelow(hwnd, box.xRight - box.xLeft);
  RECTL edge = beside ? RECTL{box.xLeft, box.yBottom, box.xLeft + 1, box.yTop}
                      : RECTL{box.xLeft, box.yTop - 1, box.xRight, box.yTop};
  WinFillRect(hps, &edge, CLR_DARKGRAY);
  for (size_t row = 0; row < kInspectorRows; ++row) {
    PaintRow(hps, hwnd, row, row == inspectorState.row && HasFocus(hwnd));
  }
  WinEndPaint(hps);
}

void InvalidateRow(HWND hwnd, size_t row, bool valueOnly) {
  const RowBoxes boxes = BoxesOf(hwnd, row);
  RECTL r = valueOnly ? boxes.value : RECTL{boxes.label.xLeft - 2, boxes.label.yBottom, boxes.value.xRight,
                                             boxes.label.yTop};
  WinInvalidateRect(hwnd, &r, FALSE);
}

void ChooseRow(HWND hwnd, size_t row) {
  if (row == inspectorState.row) return;
  InvalidateRow(hwnd, inspectorState.row, false);
  inspectorState.row = row;
  InvalidateRow(hwnd, row, false);
  TellInspectorText(hwnd, row, inspectorState.values);
}

// The selection, when it holds 1 to 8 bytes, read for the integer rows.
std::vector<uint8_t> SelectedBytesForIntegers(const ByteRange& range, const CursorBytes& atCursor) {
  std::vector<uint8_t> bytes;
  if (range.Size() > 8 || range.last >= viewState.fileSize) return bytes;
  bytes.resize(static_cast<size_t>(range.Size()));
  if (range.first == atCursor.offset && range.Size() <= atCursor.count) {
    std::copy_n(atCursor.bytes.begin(), bytes.size(), bytes.begin());
    return bytes;
  }
  if (shownBytes.Read(range.first, bytes.data(), bytes.size()).got != bytes.size()) bytes.clear();
  return bytes;
}

InspectedFacts FactsNow() {
  InspectedFacts facts{IsFileOpen() != FALSE, CursorOffset(viewState), viewState.fileSize, 0, 0,
                       inspectorState.prefs.bigEndian};
  if (editState.selection.active) {
    const ByteRange range = SelectedBytes(editState.selection, facts.cursor);
    facts.selectionFirst = range.first;
    facts.selectionSize = range.Size();
  }
  return facts;
}

// Works the rows out anew and repaints the values that changed.
void Refresh(const InspectedFacts& facts) {
  std::array<InspectedValue, kInspectorRows> values{};
  if (facts.open) {
    const CursorBytes& atCursor = BytesAtCursor();
    const std::vector<uint8_t> selected =
        facts.selectionSize > 0 ? SelectedBytesForIntegers({facts.selectionFirst, facts.selectionFirst + facts.selectionSize - 1}, atCursor)
                                : std::vector<uint8_t>{};
    for (size_t row = 0; row < kInspectorRows; ++row) {
      values[row] = InspectRow(static_cast<InspectorRow>(row), atCursor.Read(), InspectorOrder(), selected);
    }
  }
  for (size_t row = 0; row < kInspectorRows; ++row) {
    const bool changed = values[row].text != inspectorState.values[row].text;
    inspectorState.values[row] = values[row];
    if (changed) InvalidateRow(inspectorState.hwnd, row, true);
  }
  TellInspectorText(inspectorState.hwnd, inspectorState.row, inspectorState.values);
}

void CopyRow() {
  const std::string& text = inspectorState.values[inspectorState.row].text;
  if (!text.empty()) WinSetClipbrdText(shell.hab, text.c_str());
}

// Enter: an integer row's value as the offset to go to.
void GoToRowValue(HWND hwnd) {
  const InspectedValue& value = inspectorState.values[inspectorState.row];
  if (!value.isOffset) return;
  if (value.offset >= viewState.fileSize) {
    WinMessageBox(HWND_DESKTOP, hwnd, OffsetEntryMessage(OffsetEntry::Result::kPastEnd), "Value Inspector", 0,
                  MB_OK | MB_WARNING | MB_MOVEABLE);
    return;
  }
  PlaceCursor(shell.hwndClient, value.offset, Selection{});
}

MRESULT OnChar(HWND hwnd, USHORT flags, USHORT vk) {
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return MRFROMSHORT(FALSE);
  const size_t row = inspectorState.row;
  switch (vk) {
    case VK_UP: ChooseRow(hwnd, row > 0 ? row - 1 : row); break;
    case VK_DOWN: ChooseRow(hwnd, row + 1 < kInspectorRows ? row + 1 : row); break;
    case VK_HOME: ChooseRow(hwnd, 0); break;
    case VK_END: ChooseRow(hwnd, kInspectorRows - 1); break;
    case VK_TAB:
    case VK_BACKTAB: WinSetFocus(HWND_DESKTOP, shell.hwndClient); break;
    case VK_ENTER:
    case VK_NEWLINE: GoToRowValue(hwnd); break;
    default: return MRFROMSHORT(FALSE);
  }
  return MRFROMSHORT(TRUE);
}

// A click chooses the row under the pointer and takes the focus.
void OnClick(HWND hwnd, SHORT x, SHORT y) {
  for (size_t row = 0; row < kInspectorRows; ++row) {
    const RowBoxes boxes = BoxesOf(hwnd, row);
    if (x >= boxes.label.xLeft && x < boxes.value.xRight && y >= boxes.label.yBottom && y < boxes.label.yTop) {
      ChooseRow(hwnd, row);
    }
  }
  WinSetFocus(HWND_DESKTOP, hwnd);
}

MRESULT INSPECTOR_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return nullptr;
    case WM_SIZE:
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    case WM_SETFOCUS:
      InvalidateRow(hwnd, inspectorState.row, false);
      return nullptr;
    case WM_CHAR:
      return OnChar(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2));
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
      OnClick(hwnd, static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1)));
      return MRFROMSHORT(TRUE);
    case WM_HELP:
      ShowHelp(ID_HELP_INSPECTOR);
      return nullptr;
    case WM_SYSVALUECHANGED:  // its columns measured again at the new resolution
      MeasureColumns(hwnd);
      ChangeFramePane(WinQueryWindow(hwnd, QW_PARENT, FALSE), PaneRecord());
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

HWND CreateInspector(HWND frame) {
  inspectorState.prefs = LoadViewPrefs(shell.hab);
  const ULONG style = inspectorState.prefs.inspectorShown ? WS_VISIBLE : 0;
  inspectorState.hwnd = CreatePaneWindow(frame, kInspectorClass, INSPECTOR_WND_PROC, style, ID_INSPECTOR);
  MeasureColumns(inspectorState.hwnd);
  MarkInspectorAccessible(inspectorState.hwnd);
  AddFramePane(frame, PaneRecord());
  return inspectorState.hwnd;
}

void InspectorFollowsView(bool fileChanged) {
  if (inspectorState.hwnd == NULLHANDLE || !inspectorState.prefs.inspectorShown) return;
  const InspectedFacts facts = FactsNow();
  // The file's bytes may change under the same facts.
  if (inspectorState.factsValid && facts == inspectorState.facts && !fileChanged) return;
  inspectorState.facts = facts;
  inspectorState.factsValid = true;
  Refresh(facts);
}

void ShowInspector(bool shown) {
  InspectorState& s = inspectorState;
  if (s.hwnd == NULLHANDLE || s.prefs.inspectorShown == shown) return;
  s.prefs.inspectorShown = shown;
  SaveViewPrefs(shell.hab, s.prefs);
  if (!shown && HasFocus(s.hwnd)) WinSetFocus(HWND_DESKTOP, shell.hwndClient);
  WinShowWindow(s.hwnd, shown);
  s.factsValid = false;
  ChangeFramePane(WinQueryWindow(s.hwnd, QW_PARENT, FALSE), PaneRecord());
  InspectorFollowsView(false);
}

void SetInspectorOrder(ByteOrder order) {
  InspectorState& s = inspectorState;
  const bool big = order == ByteOrder::Big;
  if (s.prefs.bigEndian == big) return;
  s.prefs.bigEndian = big;
  SaveViewPrefs(shell.hab, s.prefs);
  InspectorFollowsView(false);
}

bool InspectorTakesTab(USHORT flags, USHORT vk) {
  if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY) || (vk != VK_TAB && vk != VK_BACKTAB)) return false;
  if (inspectorState.hwnd == NULLHANDLE || !inspectorState.prefs.inspectorShown) return false;
  WinSetFocus(HWND_DESKTOP, inspectorState.hwnd);
  return true;
}

bool InspectorTakesCopy() {
  if (inspectorState.hwnd == NULLHANDLE || !HasFocus(inspectorState.hwnd)) return false;
  CopyRow();
  return true;
}
