#include "shell/dump_accessible.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/bookmarks.h"
#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/dump_text.h"
#include "engine/file_window.h"
#include "engine/selection.h"
#include "engine/view_state.h"
#include "engine/viewport_math.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "pm/win.h"
#include "shell/bookmark_commands.h"
#include "shell/compare_state.h"
#include "shell/edit_state.h"
#include "shell/selection_paint.h"
#include "support/shell_handles.h"

namespace {

// The bytes of a file of the lines in view.
std::vector<BYTE> BytesInView(const ByteSource& source, uint64_t topLine, int lines) {
  std::vector<BYTE> bytes(static_cast<size_t>(std::max(lines, 0)) * kLineBytes);
  if (lines <= 0) return bytes;
  bytes.resize(source.Read(topLine * kLineBytes, bytes.data(), bytes.size()).got);
  return bytes;
}

// The view of the shown file as the client shows it.
DumpView ShownView() {
  DumpView view;
  if (!IsFileOpen()) return view;
  view.topLine = static_cast<uint64_t>(viewState.topLine);
  // At most 64 KiB of lines at a time: a view is never that tall.
  view.lines = static_cast<int>(std::min<int64_t>(VisibleLines(viewState), 4096));
  view.fileSize = viewState.fileSize;
  view.layout = viewState.layout;
  view.cursor = CursorOffset(viewState);
  view.selected = editState.selection.active;
  view.selection = SelectedBytes(editState.selection, view.cursor);
  return view;
}

// A colour as 0xRRGGBB.
LONG RgbOf(COLOR color) {
  const HPS hps = WinGetPS(shell.hwndClient);
  const LONG rgb = GpiQueryRGBColor(hps, 0, color);
  WinReleasePS(hps);
  return rgb;
}

// The spans of one kind of mark in a dump's text, in the colour it is drawn
// in (none: the mark is gone).
void TellMarks(HWND window, USHORT mark, COLOR color, const std::vector<TextSpan>& marked) {
  std::vector<ACCESSIBLESPAN> spans;
  spans.reserve(marked.size());
  for (const TextSpan& span : marked) spans.push_back({span.start, span.end});
  WinSetAccessibleMarks(window, mark, spans.empty() ? 0 : RgbOf(color), spans.data(), static_cast<ULONG>(spans.size()));
}

// One dump's text, its selected bytes (the selection's range holds the hex
// pairs and characters of others between them), and the bytes in it that
// differ from the other file's (none while one file is shown).
void TellText(HWND window, const DumpView& view, const std::vector<BYTE>& bytes, const std::vector<BYTE>* other) {
  const DumpText text = DescribeDump(view, bytes.data(), bytes.size());
  WinSetAccessibleText(window, text.text.c_str(), text.caret, text.selectionStart, text.selectionEnd,
                       IsFileOpen() ? text.description.c_str() : "");
  const uint64_t first = view.topLine * kLineBytes;
  std::vector<TextSpan> selected;
  if (view.selected && text.selectionEnd > text.selectionStart)
    selected = MarkedSpans(view, bytes.size(), [&](size_t at) {
      return first + at >= view.selection.first && first + at <= view.selection.last;
    });
  TellMarks(window, WAM_SELECTION, HighlightColor(), selected);
  TellMarks(window, WAM_DIFFERENCE, compareState.differenceColor,
            other ? DifferingSpans(view, bytes.data(), bytes.size(), other->data(), other->size())
                  : std::vector<TextSpan>{});
}

// The bookmarked bytes in the client's text.
void TellBookmarks(const DumpView& view, size_t count) {
  const uint64_t first = view.topLine * kLineBytes;
  std::vector<TextSpan> marked;
  if (BookmarkIn(bookmarkState.marks, first, count))
    marked = MarkedSpans(view, count, [&](size_t at) { return HasBookmark(bookmarkState.marks, first + at); });
  TellMarks(shell.hwndClient, WAM_BOOKMARK, BookmarkColor(), marked);
}

// The second file's pane is named by the file it shows, as its strip is.
void NameComparedPane() {
  char shown[512] = {};
  WinQueryWindowText(compareState.pane, sizeof shown, shown);
  if (compareState.name != shown) WinSetWindowText(compareState.pane, compareState.name.c_str());
}

}  // namespace

void MarkDumpAccessible(HWND dump) { WinSetAccessibleRole(dump, WAR_TEXT); }

void TellDumpText() {
  if (!WinQueryAccessible(shell.hab) || shell.hwndClient == NULLHANDLE) return;
  const DumpView view = ShownView();
  const std::vector<BYTE> bytes = BytesInView(shownBytes, view.topLine, view.lines);
  const bool comparing = Comparing() && compareState.pane != NULLHANDLE;
  const std::vector<BYTE> compared = comparing ? BytesInView(comparedBytes, view.topLine, view.lines) : std::vector<BYTE>{};
  TellText(shell.hwndClient, view, bytes, comparing ? &compared : nullptr);
  TellBookmarks(view, bytes.size());
  if (!comparing) return;
  // The pane shows the same lines of the second file with the cursor's
  // byte inverted, and no selection.
  DumpView second = view;
  second.fileSize = compareState.size;
  second.selected = false;
  NameComparedPane();
  TellText(compareState.pane, second, compared, &bytes);
}
