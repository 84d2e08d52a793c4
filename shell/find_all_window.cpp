/*
 * Shows the matches of Find All in a window of its own, one row each, and takes the user to the
 * one chosen. OpenFindAllResults empties the shared findAll record and creates the window if there
 * is none; FindAllGrew then adds matches as the search finds them. Painting, scrolling and
 * choosing all work from that record, with SetTop and Choose keeping the top and chosen rows in
 * range. Close stops a search still listing and clears the handles, after which FindAllGrew does
 * nothing until the window is opened again.
 */
#include "shell/find_all_window.h"

#include <algorithm>

#include "engine/byte_source.h"
#include "engine/view_state.h"
#include "help/help_window.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "resources/find_ids.h"
#include "shell/edit_state.h"
#include "shell/search_runner.h"
#include "shell/selecting.h"
#include "support/shell_handles.h"

FindAllResults findAll;

namespace {

constexpr char kFindAllClass[] = "VexlorFindAll";
constexpr ULONG kFrameFlags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL;
constexpr LONG kMaxBarRange = 32000;  // a scroll bar's positions are SHORTs
constexpr LONG kColumnsWide = 60;     // the window's first width, in digits
constexpr LONG kRowsHigh = 20;        // and height, in rows

SHORT Short(LONG v) { return static_cast<SHORT>(v); }

LONG TextWidth(HPS hps, const char* text) {
  // DT_QUERYEXTENT draws nothing and shrinks the box to the text, so the box only has to start out
  // larger than the text.
  RECTL box{0, 0, 0x4000, 0x100};
  WinDrawText(hps, -1, text, &box, 0, 0, DT_LEFT | DT_QUERYEXTENT);
  return box.xRight - box.xLeft;
}

// Needs the client window, and must run before PlaceFrame, which sizes the frame in these units.
// Both results stay above zero for a font that reports no height or width, as rowHeight is a
// divisor elsewhere.
void Measure() {
  const HPS hps = WinGetPS(findAll.client);
  FONTMETRICS fm{};
  GpiQueryFontMetrics(hps, sizeof fm, &fm);
  findAll.rowHeight = (fm.lMaxBaselineExt > 0 ? fm.lMaxBaselineExt : 14) + 2;
  findAll.digitWidth = std::max<LONG>(TextWidth(hps, "0000000000") / 10, 1);
  WinReleasePS(hps);
}

RECTL ClientRect() {
  RECTL r{};
  WinQueryWindowRect(findAll.client, &r);
  return r;
}

size_t RowsInView() {
  const RECTL r = ClientRect();
  // Counts rows that fit whole: a height of 330 with rows of 16 gives 20. It is at least 1, so
  // paging moves even in a very low window.
  return static_cast<size_t>(std::max<LONG>((r.yTop - r.yBottom) / findAll.rowHeight, 1));
}

size_t MaxTop() { return FindAllRows() > RowsInView() ? FindAllRows() - RowsInView() : 0; }

// Bar positions are rows, or rows over a scale when there are more rows
// than a SHORT counts.
LONG BarScale() { return static_cast<LONG>(MaxTop() / kMaxBarRange + 1); }

void UpdateBar() {
  const HWND bar = WinWindowFromID(findAll.frame, FID_VERTSCROLL);
  const LONG scale = BarScale();
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(Short(static_cast<LONG>(findAll.top) / scale)),
             MPFROM2SHORT(0, Short(static_cast<LONG>(MaxTop()) / scale)));
  WinEnableWindow(bar, MaxTop() > 0);
}

void SetTop(size_t top) {
  top = std::min(top, MaxTop());
  // An unchanged top leaves the bar alone too, so callers that change the number of rows or the
  // height call UpdateBar themselves.
  if (top == findAll.top) return;
  findAll.top = top;
  UpdateBar();
  WinInvalidateRect(findAll.client, nullptr, FALSE);
}

// Chooses a row (of the listed ones) and brings it into view.
void Choose(size_t row) {
  if (findAll.offsets.empty()) return;
  // Rows past the end mean the last match, which lets the End key pass SIZE_MAX. The note on
  // unlisted matches is never chosen.
  row = std::min(row, findAll.offsets.size() - 1);
  findAll.selected = row;
  if (row < findAll.top) SetTop(row);
  else if (row >= findAll.top + RowsInView()) SetTop(row + 1 - RowsInView());
  WinInvalidateRect(findAll.client, nullptr, FALSE);
}

void Retitle() {
  WinSetWindowText(findAll.frame, FindAllTitle(findAll.count, findAll.shown, findAll.phase).c_str());
}

RECTL RowRect(size_t row) {
  const RECTL r = ClientRect();
  // Window coordinates grow upward, so later rows lie at smaller y. The row must not come before
  // findAll.top, as the subtraction is unsigned.
  const LONG top = r.yTop - static_cast<LONG>(row - findAll.top) * findAll.rowHeight;
  return {r.xLeft, top - findAll.rowHeight, r.xRight, top};
}

void DrawColumn(HPS hps, const std::string& text, LONG left, LONG right, const RECTL& row, COLOR ink, COLOR back,
                ULONG align) {
  RECTL box{left, row.yBottom, right, row.yTop};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, ink, back, align | DT_VCENTER);
}

void PaintRow(HPS hps, size_t row) {
  RECTL box = RowRect(row);
  const bool match = row < findAll.offsets.size();
  const bool chosen = match && row == findAll.selected;
  const COLOR back = chosen ? CLR_DARKBLUE : CLR_WHITE;
  const COLOR ink = chosen ? CLR_WHITE : CLR_BLACK;
  WinFillRect(hps, &box, back);
  const LONG d = findAll.digitWidth;
  // The one row past the listed matches is the note that FindAllRows counts in.
  if (!match) {
    DrawColumn(hps, UnlistedNote(findAll.count, findAll.offsets.size()), d, box.xRight, box, CLR_DARKGRAY, back,
               DT_LEFT);
    return;
  }
  const uint64_t offset = findAll.offsets[row];
  uint8_t bytes[kFindAllContext] = {};
  const uint64_t start = ContextStart(offset, findAll.patternSize, viewState.fileSize);
  // The context is read at each paint and not kept, so a row shows what the file holds now; after
  // a short read only the bytes got are shown.
  const SourceRead read = shownBytes.Read(start, bytes, sizeof bytes);
  const std::string hex = HexColumn(offset);
  // With digits 8 wide and an offset of up to 8 digits, the hex column runs from 8 to 72, the
  // decimal one ends at 200 and the text starts at 216.
  const LONG hexRight = d + d * std::max<LONG>(static_cast<LONG>(hex.size()), 8);
  DrawColumn(hps, hex, d, hexRight, box, ink, back, DT_LEFT);
  const LONG decimalRight = hexRight + d * 16;
  DrawColumn(hps, DecimalColumn(offset), hexRight, decimalRight, box, ink, back, DT_RIGHT);
  DrawColumn(hps, TextColumn({bytes, read.got}), decimalRight + 2 * d, box.xRight, box, ink, back, DT_LEFT);
}

void Paint(HWND hwnd) {
  RECTL update{};
  const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  const RECTL r = ClientRect();
  const size_t first = findAll.top + static_cast<size_t>(std::max<LONG>(r.yTop - update.yTop, 0) / findAll.rowHeight);
  // Only rows touching the update rectangle are drawn. With the client's top at 320, rows of 16
  // and an update from 288 down to 256, these are rows 2 to 4 counted from the top one; the extra
  // row covers one cut by the lower edge.
  const size_t end = std::min(FindAllRows(), findAll.top + static_cast<size_t>((r.yTop - update.yBottom) / findAll.rowHeight) + 1);
  for (size_t row = first; row < end; ++row) PaintRow(hps, row);
  // Below the last row the list is empty.
  RECTL below = update;
  // If the update lies wholly below the last row, end is less than first, and the larger of the
  // two keeps the unsigned difference from going wrong.
  below.yTop = std::min(update.yTop, r.yTop - static_cast<LONG>(std::max(end, first) - findAll.top) * findAll.rowHeight);
  if (below.yTop > below.yBottom) WinFillRect(hps, &below, CLR_WHITE);
  WinEndPaint(hps);
}

void Scrolled(USHORT how, SHORT position) {
  const size_t page = RowsInView();
  switch (how) {
    // The step is cut to what lies above, because top is unsigned and would wrap below zero.
    case SB_LINEUP: SetTop(findAll.top - std::min<size_t>(findAll.top, 1)); break;
    case SB_LINEDOWN: SetTop(findAll.top + 1); break;
    case SB_PAGEUP: SetTop(findAll.top - std::min(findAll.top, page)); break;
    case SB_PAGEDOWN: SetTop(findAll.top + page); break;
    case SB_SLIDERTRACK:
    // Turns a bar position back into a row: at a scale of 4, position 500 is row 2000.
    case SB_SLIDERPOSITION: SetTop(static_cast<size_t>(std::max<SHORT>(position, 0)) * static_cast<size_t>(BarScale())); break;
    default: break;
  }
}

void Close() {
  if (findAll.frame == NULLHANDLE) return;
  // The search is stopped while the window still stands, since it would go on listing into it.
  if (editState.running.listing) CancelSearch(shell.hwndClient);
  const HWND frame = findAll.frame;
  // The handles are cleared before the window is destroyed, so that a call of Close or FindAllGrew
  // from then on finds no window and returns.
  findAll.frame = NULLHANDLE;
  findAll.client = NULLHANDLE;
  WinDestroyWindow(frame);
  WinSetFocus(HWND_DESKTOP, shell.hwndClient);
}

bool Key(USHORT flags, USHORT vk) {
  if (!(flags & KC_VIRTUALKEY) || (flags & KC_KEYUP)) return false;
  const size_t page = RowsInView();
  const size_t at = findAll.selected;
  switch (vk) {
    case VK_UP: Choose(at - std::min<size_t>(at, 1)); return true;
    case VK_DOWN: Choose(at + 1); return true;
    case VK_PAGEUP: Choose(at - std::min(at, page)); return true;
    case VK_PAGEDOWN: Choose(at + page); return true;
    case VK_HOME: Choose(0); return true;
    case VK_END: Choose(SIZE_MAX); return true;
    case VK_NEWLINE:
    case VK_ENTER: GoToChosenMatch(); return true;
    case VK_ESC:
      // While matches are still being listed, Esc stops the search and keeps the list; the next
      // Esc closes the window.
      if (editState.running.listing) CancelSearch(shell.hwndClient);
      else Close();
      return true;
    default: return false;
  }
}

// The row under a point of the client, if it is a match's.
bool RowAt(SHORT y, size_t& row) {
  const RECTL r = ClientRect();
  if (y >= r.yTop || y < r.yBottom) return false;
  // With the top at 320 and rows of 16, y from 319 to 304 is the first row in view and 303 begins
  // the second.
  row = findAll.top + static_cast<size_t>((r.yTop - 1 - y) / findAll.rowHeight);
  return row < findAll.offsets.size();
}

MRESULT FIND_ALL_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  size_t row = 0;
  switch (msg) {
    case WM_PAINT: Paint(hwnd); return nullptr;
    case WM_SIZE:
      // A taller window can leave the top beyond MaxTop. UpdateBar follows because the bar's range
      // changes even where the top does not.
      SetTop(findAll.top);
      UpdateBar();
      return nullptr;
    case WM_VSCROLL: Scrolled(SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2))); return nullptr;
    case WM_CHAR:
      if (Key(SHORT1FROMMP(mp1), SHORT2FROMMP(mp2))) return MRFROMSHORT(TRUE);
      break;
    case WM_BUTTON1DOWN:
      WinSetFocus(HWND_DESKTOP, hwnd);
      if (RowAt(static_cast<SHORT>(SHORT2FROMMP(mp1)), row)) Choose(row);
      return MRFROMSHORT(TRUE);
    case WM_BUTTON1DBLCLK:
      if (RowAt(static_cast<SHORT>(SHORT2FROMMP(mp1)), row)) {
        Choose(row);
        GoToChosenMatch();
      }
      return MRFROMSHORT(TRUE);
    case WM_CLOSE: Close(); return nullptr;
    case WM_HELP: ShowHelp(static_cast<SHORT>(ID_FINDALL_WINDOW)); return nullptr;
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Over the main window's lower right part, as wide as a row.
void PlaceFrame() {
  SWP main{};
  WinQueryWindowPos(shell.hwndFrame, &main);
  const LONG cx = findAll.digitWidth * kColumnsWide;
  const LONG cy = findAll.rowHeight * kRowsHigh;
  // A main window at 100 and 1000 wide, with a list 480 wide, gives 100 + 260 + 250 = 610.
  const LONG x = main.x + std::max<LONG>(main.cx - cx, 0) / 2 + main.cx / 4;
  const LONG y = std::max<LONG>(main.y - cy / 4, 0);
  WinSetWindowPos(findAll.frame, HWND_TOP, Short(x), Short(y), Short(cx), Short(cy), SWP_SIZE | SWP_MOVE);
}

}  // namespace

void CloseFindAllResults() { Close(); }

void RegisterFindAllClass(HAB hab) { WinRegisterClass(hab, kFindAllClass, FIND_ALL_WND_PROC, CS_SIZEREDRAW, 0); }

size_t FindAllRows() {
  return findAll.offsets.size() + (UnlistedNote(findAll.count, findAll.offsets.size()).empty() ? 0 : 1);
}

void OpenFindAllResults(const std::string& shown, size_t patternSize) {
  findAll.offsets.clear();
  findAll.count = 0;
  findAll.top = 0;
  findAll.selected = 0;
  findAll.shown = shown;
  findAll.patternSize = patternSize;
  findAll.phase = FindAllPhase::kSearching;
  // A window still open is used again and keeps the place and size the user gave it.
  if (findAll.frame == NULLHANDLE) {
    ULONG flags = kFrameFlags;
    findAll.frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kFindAllClass, "Find All", 0, 0, ID_FINDALL_WINDOW,
                                       &findAll.client);
    if (findAll.frame == NULLHANDLE) return;
    Measure();
    PlaceFrame();
  }
  Retitle();
  UpdateBar();
  WinInvalidateRect(findAll.client, nullptr, FALSE);
  WinSetWindowPos(findAll.frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
  WinSetFocus(HWND_DESKTOP, findAll.client);
}

void FindAllGrew(const std::vector<uint64_t>& kept, uint64_t count, FindAllPhase phase) {
  if (findAll.frame == NULLHANDLE) return;
  // The list passed in holds all matches kept so far, not just the new ones, so it must begin with
  // those already here: with 100 here and 130 passed, entries 100 to 129 are added.
  findAll.offsets.insert(findAll.offsets.end(), kept.begin() + static_cast<ptrdiff_t>(findAll.offsets.size()),
                         kept.end());
  findAll.count = count;
  findAll.phase = phase;
  Retitle();
  UpdateBar();
  WinInvalidateRect(findAll.client, nullptr, FALSE);
}

void GoToChosenMatch() {
  // Also covers an empty list, where selected is 0.
  if (findAll.selected >= findAll.offsets.size()) return;
  const uint64_t match = findAll.offsets[findAll.selected];
  if (match >= viewState.fileSize) return;  // the file shrank under the list
  // The match is cut at the end of the file: 4 bytes at 98 in a file of 100 end at 99. The cursor
  // goes on the first byte and the selection's anchor on the last.
  const uint64_t last = std::min(match + findAll.patternSize, viewState.fileSize) - 1;
  PlaceCursor(shell.hwndClient, match, Selection{true, last});
}
