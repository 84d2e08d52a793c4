#include "shell/painting.h"

#include <algorithm>
#include <array>

#include "engine/byte_kind.h"
#include "engine/cell_runs.h"
#include "engine/column_line.h"
#include "engine/dump_line.h"
#include "engine/paint_math.h"
#include "engine/file_window.h"
#include "engine/line_run.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "prefs/byte_class_prefs.h"
#include "prefs/color_prefs.h"
#include "prefs/color_table.h"
#include "engine/charset_choice.h"
#include "shell/charset_commands.h"
#include "shell/charset_paint.h"
#include "shell/edit_state.h"
#include "shell/bookmark_commands.h"
#include "shell/selection_paint.h"
#include "shell/viewport.h"
#include "support/shell_handles.h"

namespace {

std::array<LONG, kMaxLineCells> Advances(SHORT charWidth) {
  std::array<LONG, kMaxLineCells> a;
  a.fill(charWidth);
  return a;
}

void DrawRun(HPS hps, const char* chars, int count, COLOR color, const LONG* advances) {
  GpiSetColor(hps, color);
  GpiCharStringPos(hps, nullptr, CHS_VECTOR, count, chars, const_cast<LONG*>(advances));
}

// A run of dump cells drawn with their background: each cell is written
// whole (background and glyph) inside `cells`, the run's cells over the
// line's height.  `clip` keeps every glyph inside them (the characters of
// another set than the dump's own, some of which reach past the line).
void DrawOpaqueRun(HPS hps, const char* chars, int count, COLOR color, const LONG* advances, RECTL cells,
                   bool clip = false) {
  GpiSetColor(hps, color);
  GpiCharStringPos(hps, &cells, CHS_VECTOR | CHS_OPAQUE | (clip ? CHS_CLIP : 0), count, chars,
                   const_cast<LONG*>(advances));
}

void DrawClippedRun(HPS hps, const char* chars, int count, COLOR color, const LONG* advances, RECTL cells) {
  GpiSetColor(hps, color);
  GpiCharStringPos(hps, &cells, CHS_VECTOR | CHS_CLIP, count, chars, const_cast<LONG*>(advances));
}

// The colouring by byte class: each byte's hex pair and character in the
// colour of its class.
void ColorByByteClass(const BYTE* buffer, USHORT count, COLOR* colors) {
  const DumpLayout& layout = viewState.layout;
  for (int b = 0; b < count; ++b) {
    const auto cls = static_cast<size_t>(ByteClassOf(buffer[b]));
    const COLOR color = TableColor(byteClassPrefs.colors[cls], 1);
    colors[layout.HexCell(b)] = colors[layout.HexCell(b) + 1] = colors[layout.CharCell(b)] = color;
  }
}

// The lines from the one on baseline y down to the last whose baseline is
// at or above `lowest` (document y), one line height apart.
size_t LinesReaching(int64_t y, int64_t lowest) {
  return y >= lowest ? static_cast<size_t>((y - lowest) / viewState.lineHeight + 1) : 0;
}

void FillPart(HPS hps, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop) {
  if (xLeft >= xRight || yBottom >= yTop) return;
  RECTL part{xLeft, yBottom, xRight, yTop};
  WinFillRect(hps, &part, BackgroundColor());
}

}  // namespace

void PaintClient(HWND hwnd) {
  RECTL r{};
  const HPS hps = WinBeginPaint(hwnd, shell.hpsClient, &r);
  if (IsFileOpen()) {
    if (editState.selection.active || BookmarksInView()) {
      // The highlight and the bookmarks' tints lie under the text: the
      // region is filled and tinted first, the lines are drawn over it.
      WinFillRect(hps, &r, BackgroundColor());
      PaintBookmarks(hps, r);
      PaintSelection(hps, r);
      PaintDump(hps, r, LineInk::kOverBackground);
    } else {
      PaintDump(hps, r, LineInk::kWithBackground);
    }
    ToggleCursor();
  } else {
    WinFillRect(hps, &r, BackgroundColor());
  }
  WinEndPaint(hps);
}

// With their background, the dump lines draw their cells whole and the
// background is filled only where no cell covers it (beside and between the
// lines, below the last one and over the column-number line, whose digits
// go on it after): every pixel of r gets what filling r and then drawing
// the text gives.  Over a background already painted, only the text is
// drawn.
void PaintDump(HPS hps, const RECTL& r, LineInk ink) {
  GpiSetBackColor(hps, BackgroundColor());
  const bool fill = ink == LineInk::kWithBackground;
  auto fillPart = [&](LONG xLeft, LONG yBottom, LONG xRight, LONG yTop) {
    if (fill) FillPart(hps, xLeft, yBottom, xRight, yTop);
  };
  LONG filledDownTo = r.yTop;  // window y: r is done above it
  const DocRect d = DumpPartToPaint(viewState, r);
  if (d.xLeft < d.xRight && d.yTop > d.yBottom) {
    const int64_t first = FirstLineToPaint(viewState, d);
    int64_t y = -(first + 1) * viewState.lineHeight + viewState.descender;
    const LONG firstTop = static_cast<LONG>(y - viewState.descender + viewState.lineHeight - viewState.viewRect.yBottom);
    fillPart(r.xLeft, std::min(firstTop, r.yTop), r.xRight, r.yTop);
    filledDownTo = std::min(firstTop, r.yTop);
    // Every line the region meets, read at once; where the file ends as it
    // is now, the rest stays background.
    LineRun run;
    run.Read(shownBytes, static_cast<uint64_t>(first), LinesReaching(y, d.yBottom - viewState.lineHeight),
             LinesNeedContext());
    for (size_t i = 0; i < run.Lines(); ++i) {
      const LineCells cells = DrawDumpLine(hps, run.Line(i), d.xLeft, y, ink);
      const LONG bottom = static_cast<LONG>(y - viewState.descender - viewState.viewRect.yBottom);
      fillPart(r.xLeft, bottom, std::min(cells.xLeft, r.xRight), filledDownTo);
      fillPart(std::max(cells.xRight, r.xLeft), bottom, r.xRight, filledDownTo);
      filledDownTo = bottom;
      y -= viewState.lineHeight;
    }
  }
  fillPart(r.xLeft, r.yBottom, r.xRight, filledDownTo);
  if (r.yTop > viewState.areaHeight) DrawColumnHeader(hps, r);
}

LineCells DrawDumpLine(HPS hps, const LineBytes& bytes, int64_t px, int64_t py, LineInk ink, DumpSide side) {
  const BYTE* buffer = bytes.bytes.data() + bytes.before;
  const auto count = static_cast<USHORT>(bytes.count);
  const uint64_t offset = bytes.lineStart;
  ScreenLine line;
  if (!BuildScreenLine(buffer, count, offset, viewState.layout, &line)) return {};
  // Another character set than the dump's own: the character cells as it
  // reads them, in UTF-8.
  const bool decoded = charsetChoice.set != Charset::Dump;
  DecodedLine text;
  if (decoded) DecodeLineCells(hps, line, bytes, viewState.charWidth, text);
  COLOR colors[kMaxLineCells];
  ColorCells(line, ClassColors{AddressColor(), PrintableColor(), NonPrintableColor()}, colors);
  if (byteClassPrefs.on) ColorByByteClass(buffer, count, colors);
  MarkDifferingCells(side, buffer, count, offset, viewState.layout, colors, line.cells);
  const CellSpan span = DumpCellsToDraw(viewState, px);
  if (span.count <= 0) return {};
  const SHORT cw = viewState.charWidth;
  const LONG left = static_cast<LONG>(span.first * cw - viewState.viewRect.xLeft);
  POINTL at{left, static_cast<LONG>(py - viewState.viewRect.yBottom)};
  GpiMove(hps, &at);
  const auto advances = Advances(cw);
  const ColorRuns runs =
      CutColorRuns(std::span<const COLOR>(colors, line.cells), static_cast<int>(span.first), static_cast<int>(span.count));
  RECTL cells{left, at.y - viewState.descender, left, at.y - viewState.descender + viewState.lineHeight};
  for (int i = 0; i < runs.count; ++i) {
    const ColorRun& run = runs.run[i];
    cells.xLeft = cells.xRight;
    cells.xRight += run.count * cw;
    const char* chars = line.chars + run.first;
    int length = run.count;
    const LONG* runAdvances = advances.data();
    if (decoded) {
      const size_t from = text.start[static_cast<size_t>(run.first)];
      chars = text.text.data() + from;
      length = static_cast<int>(text.start[static_cast<size_t>(run.first + run.count)] - from);
      runAdvances = text.advances.data() + from;
    }
    if (ink == LineInk::kWithBackground) {
      DrawOpaqueRun(hps, chars, length, run.color, runAdvances, cells, decoded);
    } else if (decoded) {
      DrawClippedRun(hps, chars, length, run.color, runAdvances, cells);
    } else {
      DrawRun(hps, chars, length, run.color, runAdvances);
    }
  }
  return LineCells{left, cells.xRight};
}

void DrawColumnHeader(HPS hps, const RECTL& r) {
  ScreenLine line;
  BuildColumnLine(viewState.layout, &line);
  const CellSpan span = HeaderCellsToDraw(viewState, r.xLeft);
  const int64_t count = std::min<int64_t>(span.count, line.cells - span.first);
  if (count <= 0) return;
  const SHORT cw = viewState.charWidth;
  POINTL at{static_cast<LONG>(span.first * cw + cw / 2 - viewState.viewRect.xLeft),
            static_cast<LONG>(viewState.areaHeight + viewState.descender)};
  GpiMove(hps, &at);
  const auto advances = Advances(cw);
  DrawRun(hps, line.chars + span.first, static_cast<int>(count), AddressColor(), advances.data());
}
