/*
 * Puts the selected bytes on the clipboard, or hands them over when the desktop's selection is
 * asked for. Both ways run the same steps: SelectedFileRange cuts the selection to the file, the
 * size is held against kMaxCopyBytes, and ReadRange fetches the bytes. The limit has to come
 * before the read, because ReadRange makes a buffer as large as the range. CopySelection answers a
 * refusal or a failed read with a box, while RenderSelection just gives nothing.
 */
#include "shell/copy_bytes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/charset_choice.h"
#include "engine/copy_format.h"
#include "engine/status_text.h"
#include "engine/view_state.h"
#include "pm/host.h"
#include "pm/win.h"
#include "shell/edit_state.h"
#include "support/shell_handles.h"

namespace {

void Refuse(HWND hwnd, uint64_t size) {
  const std::string text = "The selection is " + std::to_string(size) +
                           " bytes long; at most 16 MiB (16777216 bytes) can be copied. Nothing was copied.";
  WinMessageBox(HWND_DESKTOP, hwnd, text.c_str(), "Copy", 0, MB_OK | MB_WARNING | MB_MOVEABLE);
}

constexpr char kNothingToCopy[] = "The file is empty: there is nothing to copy.";

// The selected bytes inside the file (the cursor's byte with nothing
// selected); empty (first > last) when none is.
ByteRange SelectedFileRange() {
  ByteRange range = SelectedBytes(editState.selection, CursorOffset(viewState));
  // An empty file is answered first, since fileSize - 1 would wrap to the largest offset. In a
  // file of 100 bytes a selection of 90 to 120 becomes 90 to 99, and one of 120 to 130 becomes 120
  // to 99, which the callers take as empty.
  if (viewState.fileSize == 0) return {1, 0};
  range.last = std::min(range.last, viewState.fileSize - 1);
  return range;
}

// The bytes of `range` as the file has them now; false, with the offset
// where the file could not be read, when it could not.
bool ReadRange(const ByteRange& range, std::vector<uint8_t>& bytes, uint64_t& unreadableAt) {
  bytes.resize(static_cast<size_t>(range.Size()));
  const SourceRead read = shownBytes.Read(range.first, bytes.data(), bytes.size());
  // The bytes before the failure were got, so the first one missing is first + got: 10 bytes got
  // from offset 100 give 110.
  unreadableAt = range.first + read.got;
  bytes.resize(read.got);
  return !read.Failed();
}

void TellUnreadable(HWND hwnd, uint64_t offset) {
  const std::string text = "Nothing was copied: " + UnreadableAt(offset) + ".";
  WinMessageBox(HWND_DESKTOP, hwnd, text.c_str(), "Copy", 0, MB_OK | MB_ERROR | MB_MOVEABLE);
}

}  // namespace

void CopySelection(HWND hwnd, bool asHex) {
  if (viewState.fileSize == 0) {
    WinMessageBox(HWND_DESKTOP, hwnd, kNothingToCopy, "Copy", 0, MB_OK | MB_INFORMATION | MB_MOVEABLE);
    return;
  }
  const ByteRange range = SelectedFileRange();
  if (range.first > range.last) return;
  if (range.Size() > kMaxCopyBytes) {
    Refuse(hwnd, range.Size());
    return;
  }
  std::vector<uint8_t> bytes;
  uint64_t unreadableAt = 0;
  if (!ReadRange(range, bytes, unreadableAt)) {
    TellUnreadable(hwnd, unreadableAt);
    return;
  }
  // Copy as Text gives the text the chosen set reads, in UTF-8.
  const std::string text = asHex                                ? BytesAsHex(bytes)
                           : charsetChoice.set == Charset::Dump ? BytesAsText(bytes)
                                                                : DecodedText(charsetChoice.set, bytes, range.first);
  WinSetClipbrdText(shell.hab, text.c_str());
}

void OfferSelection(HWND hwnd) {
  // The selection is only claimed here; a request that comes after it has ended is answered by
  // RenderSelection's own test.
  if (editState.selection.active) WinSetSelectionOwner(shell.hab, hwnd);
}

void RenderSelection() {
  if (!editState.selection.active) return;
  const ByteRange range = SelectedFileRange();
  std::vector<uint8_t> bytes;
  uint64_t unreadableAt = 0;
  if (range.first > range.last || range.Size() > kMaxCopyBytes || !ReadRange(range, bytes, unreadableAt)) return;
  WinSetSelectionText(shell.hab, BytesAsHex(bytes).c_str());
}
