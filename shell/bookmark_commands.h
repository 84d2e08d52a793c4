// Bookmarks in the dump window: Edit > Bookmark (Ctrl+B) sets or takes away
// a bookmark at the cursor, Next Bookmark (F2) and Previous Bookmark
// (Shift+F2) put the cursor on the next or previous one, wrapping once
// around the file with a note; Bookmarks... lists them to go to, name or
// take away (bookmarks_dlg.h).  A bookmarked line shows its address cell
// tinted and its byte's cells tinted in the bookmark colour.
//
// The bookmarks of the shown file are read from the program's store
// (engine/bookmarks.h, the data file "bookmarks") when it is opened and
// written there at each change; a file that changed since they were set
// says so in the status line's note, and a damaged store is set aside
// ("bookmarks.damaged") with what was sound in it written in its place.
#pragma once

#include <vector>

#include "engine/bookmarks.h"
#include "pm/types.h"

struct BookmarkState {
  bool stored = false;  // the file has a path the store can key it by
  FileStampKey file;
  std::vector<Bookmark> marks;
  uint64_t chosen = 0;  // the one the Bookmarks dialog went to
};

extern BookmarkState bookmarkState;

// After a file was opened: its bookmarks from the store.
void LoadBookmarks();
// Writes the shown file's bookmarks to the store (a note when it cannot).
void SaveBookmarks();
bool IsBookmarkCommand(USHORT command);
void RunBookmarkCommand(HWND hwnd, USHORT command);
// The bookmark colour: the profile's "Vexlor" "Bookmark" entry (a colour
// index as text), else pink.
COLOR BookmarkColor();
// Whether a bookmark lies on the lines in view.
bool BookmarksInView();
// The tints under the text of the lines in view, inside r.
void PaintBookmarks(HPS hps, const RECTL& r);
