#include "shell/dump_accessible.h"

#include <algorithm>
#include <vector>

#include "engine/byte_source.h"
#include "engine/dump_line.h"
#include "engine/dump_text.h"
#include "engine/file_window.h"
#include "engine/selection.h"
#include "engine/view_state.h"
#include "engine/viewport_math.h"
#include "pm/host.h"
#include "shell/edit_state.h"
#include "support/shell_handles.h"

namespace {

// The file's bytes of the lines in view.
std::vector<BYTE> BytesInView(uint64_t topLine, int lines) {
  std::vector<BYTE> bytes(static_cast<size_t>(lines) * kLineBytes);
  if (lines <= 0) return bytes;
  bytes.resize(shownBytes.Read(topLine * kLineBytes, bytes.data(), bytes.size()).got);
  return bytes;
}

}  // namespace

void MarkDumpAccessible(HWND client) { WinSetAccessibleRole(client, WAR_TEXT); }

void TellDumpText() {
  if (!WinQueryAccessible(shell.hab) || shell.hwndClient == NULLHANDLE) return;
  DumpView view;
  if (IsFileOpen()) {
    view.topLine = static_cast<uint64_t>(viewState.topLine);
    // At most 64 KiB of lines at a time: a view is never that tall.
    view.lines = static_cast<int>(std::min<int64_t>(VisibleLines(viewState), 4096));
    view.fileSize = viewState.fileSize;
    view.layout = viewState.layout;
    view.cursor = CursorOffset(viewState);
    view.selected = editState.selection.active;
    view.selection = SelectedBytes(editState.selection, view.cursor);
  }
  const std::vector<BYTE> bytes = BytesInView(view.topLine, view.lines);
  const DumpText text = DescribeDump(view, bytes.data(), bytes.size());
  WinSetAccessibleText(shell.hwndClient, text.text.c_str(), text.caret, text.selectionStart, text.selectionEnd,
                       IsFileOpen() ? text.description.c_str() : "");
}
