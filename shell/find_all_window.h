// Find All's results window: a top-level frame of its own (title bar,
// sizing border, vertical scroll bar) whose client lists the matches of the
// last Find All, one row each, filled as the search runs.  Only the rows in
// view are drawn (each reads its 16 bytes when painted), so a list of
// 100,000 matches costs their offsets.
//
// Up, Down, Page Up, Page Down, Home and End choose a row; Enter or a
// double click puts the dump's cursor on that match, selected, and the
// window keeps the focus for the next; Esc cancels a search that runs (what
// was found stays listed), else closes the window.  Another file shown
// closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/find_all_text.h"
#include "pm/types.h"

struct FindAllResults {
  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
  std::vector<uint64_t> offsets;  // the first kFindAllListed matches, in order
  uint64_t count = 0;             // every match counted so far
  size_t patternSize = 0;
  std::string shown;  // the pattern as the messages name it
  FindAllPhase phase = FindAllPhase::kDone;
  size_t top = 0;       // the first row in view
  size_t selected = 0;  // the chosen row
  LONG rowHeight = 16;
  LONG digitWidth = 8;
};

extern FindAllResults findAll;

void RegisterFindAllClass(HAB hab);
// Shows the window (made the first time) for a new search, emptied.
void OpenFindAllResults(const std::string& shown, size_t patternSize);
// The search found more (offsets and count as it has them now) or ended.
void FindAllGrew(const std::vector<uint64_t>& kept, uint64_t count, FindAllPhase phase);
// The rows, the note after them included.
size_t FindAllRows();
// Puts the dump's cursor on the chosen match.
void GoToChosenMatch();
// Closes the window (another file is shown: its matches were another's).
void CloseFindAllResults();
