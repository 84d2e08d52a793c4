// Running a search in slices between messages: the first slice runs at
// once; a search still running after it goes on in slices of a few tens of
// milliseconds, one per WM_TIMER of a timer that is due at once, so input
// and painting are handled between slices (timers come after both).  While
// it runs the status line shows its progress and the pointer is the wait
// pointer; Esc cancels it and leaves the cursor where it was.  The result:
// a match becomes the selection with the cursor on its first byte; no
// match gives the box "Not found"; a read error a box naming the offset.
// A search started from the Find dialog (`dialog`) keeps it open while it
// runs: a match ends the dialog with TRUE, "Not found" and a read error
// show their box over it and give it back with its pattern selected, for
// the user to edit.
//
// Find All runs the same way through the whole file once, filling the
// results window (find_all_window.h) after each slice; its end, or Esc,
// leaves what was found listed and the count in the status line's note.
#pragma once

#include <string>

#include "engine/search_pattern.h"
#include "pm/types.h"

void StartSearch(HWND hwnd, const SearchPattern& pattern, const std::string& shown, bool backward,
                 HWND dialog = NULLHANDLE);
void StartFindAll(HWND hwnd, const SearchPattern& pattern, const std::string& shown);
// WM_TIMER of ID_SEARCH_TIMER.
void ContinueSearch(HWND hwnd);
void CancelSearch(HWND hwnd);
