// Running the comparison's scans in slices between messages, as the search
// runs: the first slice at once, then one a WM_TIMER of ID_COMPARE_TIMER,
// so that input and painting are handled between them.  While a scan runs
// the status line shows its progress and the pointer is the wait pointer;
// Esc cancels it and keeps the comparison shown.
//
// F6 / Shift+F6 put the cursor on the first byte of the next / previous
// run of differing bytes (wrapping once around the files, as Find does,
// with a note) and the status line names the run; once the whole pair's
// count has finished it names the runs and bytes that differ.
#pragma once

#include <string>

#include "pm/types.h"

void StartDifferenceMove(HWND hwnd, bool backward);
void StartDifferenceCount(HWND hwnd);
// A file of the pair changed: the whole pair's counts are unknown again
// and are counted anew, in slices on the timer alone (a file written
// without pause restarts the count, and the window still answers); a move
// under way goes first and the count starts after it.
void RecountDifferences(HWND hwnd);
// WM_TIMER of ID_COMPARE_TIMER.
void ContinueCompareScan(HWND hwnd);
// Esc: the scan stops (a count leaves the counts unknown).
void CancelCompareScan(HWND hwnd);
// The status line's words for the comparison ("" while none is shown).
std::string CompareSummary();
