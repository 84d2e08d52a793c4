/*
 * Holds the shown file's bookmarks in bookmarkState and mirrors changes to a store that other
 * programs may write too. LoadBookmarks resets that state and fills it by the file's identity; the
 * commands then change or walk the marks from the cursor, and the paint functions turn them into
 * tinted lines. Store access goes through callbacks that DosEditDataFile hands the current text,
 * so a save replaces one file's entry within that text. SaveBookmarks does nothing until a load
 * has found a key for the file.
 */
#include "shell/bookmark_commands.h"

#include <charconv>
#include <ctime>
#include <string>

#include "engine/dump_line.h"
#include "engine/paint_math.h"
#include "engine/view_state.h"
#include "pm/dos.h"
#include "pm/gpi.h"
#include "pm/host.h"
#include "pm/win.h"
#include "prefs/color_prefs.h"
#include "prefs/profile_text.h"
#include "resources/find_ids.h"
#include "shell/bookmarks_dlg.h"
#include "shell/edit_state.h"
#include "shell/selecting.h"
#include "shell/selection_paint.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

BookmarkState bookmarkState;

namespace {

constexpr char kStoreName[] = "bookmarks";
constexpr char kColorKey[] = "Bookmark";

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// Gives no key without an open handle, a successful query and a path, so callers must handle
// nullopt.
std::optional<FileStampKey> ShownFileKey() {
  FILEIDENTITY id{};
  if (viewState.fileHandle == kNoFile || DosQueryFileIdentity(viewState.fileHandle, &id) != NO_ERROR ||
      id.realPath[0] == '\0')
    return std::nullopt;
  return FileStampKey{id.realPath, id.device, id.inode, id.size, id.changeSeconds, id.changeNanoseconds};
}

// The store's text as it is now, parsed.
BOOL ReadStore(PVOID user, const CHAR* text, ULONG length, PVOID) {
  *static_cast<ParsedBookmarks*>(user) = ParseBookmarkStore(std::string_view(text, length));
  return FALSE;
}

// Puts the shown file's bookmarks into the store as it is now (what other
// programs wrote to it included).
BOOL PutShownFile(PVOID user, const CHAR* text, ULONG length, PVOID replaced) {
  ParsedBookmarks parsed = ParseBookmarkStore(std::string_view(text, length));
  PutBookmarkedFile(parsed.store, *static_cast<const FileBookmarks*>(user));
  const std::string written = BookmarkStoreText(parsed.store);
  DosSetDataFileText(replaced, written.data(), static_cast<ULONG>(written.size()));
  return TRUE;
}

// Writes what was sound of a damaged store into the place it left, unless
// another program has written a store there since.
BOOL WriteSoundPart(PVOID user, const CHAR*, ULONG length, PVOID replaced) {
  if (length != 0) return FALSE;
  const std::string text = BookmarkStoreText(*static_cast<const BookmarkStore*>(user));
  DosSetDataFileText(replaced, text.data(), static_cast<ULONG>(text.size()));
  return TRUE;
}

}  // namespace

// The entry carries a fresh stamp, so ChangedSince at the next load compares with the file as it
// is at this save. If the identity cannot be read now, the stamp of the last load or save stays in
// use.
void SaveBookmarks() {
  if (!bookmarkState.stored) return;
  // The file as it is now: its bookmarks are set on these bytes.
  if (const auto now = ShownFileKey()) bookmarkState.file = *now;
  const FileBookmarks entry{bookmarkState.file, Now(), bookmarkState.marks};
  if (DosEditDataFile(kStoreName, PutShownFile, const_cast<FileBookmarks*>(&entry)) != NO_ERROR)
    editState.note = "(the bookmarks could not be saved)";
}

namespace {

// Gives CLR_NEUTRAL, which BookmarkColor takes as no choice, for empty text, trailing characters
// or a value outside CLR_WHITE to CLR_PALEGRAY. For example "5" is taken, while "5x" is refused
// because the parse ends before the last character.
COLOR ProfileColor() {
  const std::string text = ReadProfileText(shell.hab, kColorKey, 15);
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  if (text.empty() || ec != std::errc{} || end != last || value < CLR_WHITE || value > CLR_PALEGRAY) return CLR_NEUTRAL;
  return value;
}

void InvalidateLineOf(HWND hwnd, uint64_t offset) {
  const auto line = static_cast<int64_t>(offset / kLineBytes);
  InvalidateDumpLines(hwnd, LineSpan{line, line});
}

void Toggle(HWND hwnd) {
  const uint64_t cursor = CursorOffset(viewState);
  const bool set = ToggleBookmark(bookmarkState.marks, cursor);
  // Set before SaveBookmarks, so that a failed save replaces this note with its own.
  editState.note = set ? "(bookmark set)" : "(bookmark removed)";
  SaveBookmarks();
  InvalidateLineOf(hwnd, cursor);
  UpdateStatusLine();
}

// With no mark to go to, the cursor stays where it is and only the note changes.
void GoToNext(HWND hwnd, bool backward) {
  bool wrapped = false;
  const auto next = NextBookmark(bookmarkState.marks, CursorOffset(viewState), backward, wrapped);
  if (!next) {
    editState.note = "(no bookmarks in this file)";
    UpdateStatusLine();
    return;
  }
  PlaceCursor(hwnd, *next, Selection{});
  if (wrapped) editState.note = "(the bookmarks wrapped around the file)";
  UpdateStatusLine();
}

// The list; what it changed is repainted, where it went the cursor goes.
void ShowList(HWND hwnd) {
  const ULONG went = WinDlgBox(HWND_DESKTOP, hwnd, BOOKMARKS_DLG, 0, IDD_BOOKMARKS, nullptr);
  WinInvalidateRect(hwnd, nullptr, FALSE);
  // Only GoTo in the dialog ends it with TRUE, after setting chosen; with any other result chosen
  // may be stale.
  if (went == TRUE) PlaceCursor(hwnd, bookmarkState.chosen, Selection{});
  UpdateStatusLine();
}

}  // namespace

void LoadBookmarks() {
  // Cleared before any return below, so the marks of the file shown before can never be saved
  // under this one.
  bookmarkState = BookmarkState{};
  const auto key = ShownFileKey();
  if (!key) return;  // standard input, a deleted file: nothing to key them by
  // Set before the store is read, so a file without an entry can still have its first bookmark
  // saved.
  bookmarkState.stored = true;
  bookmarkState.file = *key;
  ParsedBookmarks parsed;
  if (DosEditDataFile(kStoreName, ReadStore, &parsed) != NO_ERROR) return;
  if (parsed.damaged) {
    // Kept for the user to look at; what was sound goes on in its place.
    DosSetAsideDataFile(kStoreName);
    // Must follow the setting aside, since WriteSoundPart writes only where the text is empty. The
    // parsed copy is also used below, so sound marks show at once.
    DosEditDataFile(kStoreName, WriteSoundPart, &parsed.store);
    editState.note = "(the bookmark store was damaged and set aside)";
  }
  bool renamed = false;
  const auto at = FindBookmarkedFile(parsed.store, *key, renamed);
  if (!at) return;
  const FileBookmarks& entry = parsed.store.files[*at];
  bookmarkState.marks = entry.marks;
  // The marks stay at their old offsets even then. This note replaces the one about a damaged
  // store when both apply.
  if (ChangedSince(entry, *key)) editState.note = "(the file changed since its bookmarks were set)";
}

bool IsBookmarkCommand(USHORT command) {
  return command == IDM_BOOKMARK || command == IDM_NEXTBOOKMARK || command == IDM_PREVBOOKMARK ||
         command == IDM_BOOKMARKS;
}

void RunBookmarkCommand(HWND hwnd, USHORT command) {
  switch (command) {
    case IDM_BOOKMARK: Toggle(hwnd); break;
    case IDM_NEXTBOOKMARK: GoToNext(hwnd, false); break;
    case IDM_PREVBOOKMARK: GoToNext(hwnd, true); break;
    case IDM_BOOKMARKS: ShowList(hwnd); break;
    default: break;
  }
}

COLOR BookmarkColor() {
  const COLOR chosen = ProfileColor();
  if (chosen != CLR_NEUTRAL) return chosen;
  // A cyan tint would not show on a cyan background, so pink stands in there.
  return BackgroundColor() == CLR_CYAN ? CLR_PINK : CLR_CYAN;
}

bool BookmarksInView() {
  if (bookmarkState.marks.empty()) return false;
  const LineSpan view = LinesInView(viewState);
  // An empty view would make the length below zero, or huge once converted to unsigned.
  if (view.last < view.first) return false;
  const auto first = static_cast<uint64_t>(view.first) * kLineBytes;
  return BookmarkIn(bookmarkState.marks, first, static_cast<uint64_t>(view.last - view.first + 1) * kLineBytes);
}

// Relies on the marks being in ascending offset order: those above the view are skipped, and the
// first one below it ends the loop.
void PaintBookmarks(HPS hps, const RECTL& r) {
  const LineSpan view = LinesInView(viewState);
  const RECTL area{0, 0, viewState.clientWidth, viewState.areaHeight};
  const COLOR color = BookmarkColor();
  for (const Bookmark& mark : bookmarkState.marks) {
    const auto line = static_cast<int64_t>(mark.offset / kLineBytes);
    if (line < view.first) continue;
    if (line > view.last) break;
    const LineHighlight h = HighlightOfLine(viewState, ByteRange{mark.offset, mark.offset}, line);
    for (const RECTL& box : {AddressOfLine(viewState, line), h.hex, h.chr}) {
      // Each box is clipped to the dump area first and then to r; an empty intersection at either
      // step paints nothing.
      RECTL part{}, inArea{};
      if (WinIntersectRect(NULLHANDLE, &inArea, &box, &area) && WinIntersectRect(NULLHANDLE, &part, &inArea, &r))
        WinFillRect(hps, &part, color);
    }
  }
}
