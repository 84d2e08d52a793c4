/*
 * Runs one search at a time, stored in editState.running with its shown pattern, its dialog and
 * whether it lists matches. Both kinds of start go through Run, which works through a first slice
 * and, if that does not settle the search, starts the timer whose messages reach ContinueSearch. A
 * slice that ends in another state than running goes to Finish, which takes the search out of the
 * shared state and then reports it; CancelSearch takes it out the same way. That order matters,
 * because UpdateStatusLine leaves the text alone while a search runs.
 */
#include "shell/search_runner.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/byte_source.h"
#include "engine/find_all_text.h"
#include "engine/status_text.h"
#include "engine/view_state.h"
#include "pm/host.h"
#include "pm/win.h"
#include "resources/edit_ids.h"
#include "shell/edit_state.h"
#include "shell/find_all_window.h"
#include "shell/selecting.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

namespace {

using Clock = std::chrono::steady_clock;

// The first slice may finish a search of a file of some hundred MiB
// before anything shows; later slices leave room for the queue.
constexpr auto kFirstSlice = std::chrono::milliseconds(80);
constexpr auto kSlice = std::chrono::milliseconds(30);

// Sets got even when the read fails, so the search learns how many bytes came before the failure.
bool ReadBlock(uint64_t offset, uint8_t* out, size_t count, size_t& got) {
  const SourceRead read = shownBytes.Read(offset, out, count);
  got = read.got;
  return !read.Failed();
}

SourceExtent ExtentAt(uint64_t offset) { return shownBytes.ExtentAt(offset); }

void SetPointer(SHORT which) { WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, which, FALSE)); }

// Steps the stored search until it settles or the budget is spent. The clock is read between
// steps, so a slice takes at least one step and can overrun its budget by the length of the last
// one.
BlockSearch::State RunSlice(Clock::duration budget) {
  BlockSearch& search = *editState.running.search;
  const BlockReader read = ReadBlock;
  const ExtentFinder extents = ExtentAt;
  const auto until = Clock::now() + budget;
  BlockSearch::State state;
  do state = search.Step(read, extents);
  while (state == BlockSearch::State::kRunning && Clock::now() < until);
  return state;
}

// "Searching for PATTERN: 3.1% of 64.0 GiB   (Esc cancels)", a long
// pattern cut in its middle to fit the status line.
// The box over the dialog the search came from, which stays open with its
// pattern selected; else over the window.
void ShowBox(HWND hwnd, HWND dialog, const std::string& text) {
  WinMessageBox(HWND_DESKTOP, dialog != NULLHANDLE ? dialog : hwnd, text.c_str(), "Find", 0,
                MB_OK | MB_INFORMATION | MB_MOVEABLE);
  if (dialog == NULLHANDLE) return;
  const HWND field = WinWindowFromID(dialog, ID_FIND_PATTERN);
  WinSetFocus(HWND_DESKTOP, field);
  // The range from 0 to 0x7FFF covers the whole text of the field, so typing replaces the old
  // pattern.
  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(0, 0x7FFF), nullptr);
}

// Find All's: "Finding all "GNU": 1,204 matches, 3.1% of 64.0 GiB   (Esc cancels)".
std::string Progress(const BlockSearch& s) {
  // An empty range counts as wholly done, which also avoids dividing by zero. With 2 of 64 GiB
  // done the share is 3.125, shown as 3.1%.
  const double share = s.Total() == 0 ? 100.0 : 100.0 * static_cast<double>(s.Done()) / static_cast<double>(s.Total());
  const bool listing = editState.running.listing;
  const std::string found = listing ? ": " + MatchCount(s.Counted()) + "," : ":";
  char figures[64];
  std::snprintf(figures, sizeof figures, " %.1f%% of %.1f GiB   (Esc cancels)", share,
                static_cast<double>(s.Total()) / (1 << 30));
  return FitStatusLine(listing ? "Finding all " : "Searching for ", editState.running.shownPattern, found + figures);
}

// The results window takes what the search has found so far.
void ListFound(const BlockSearch& s, FindAllPhase phase) { FindAllGrew(s.Kept(), s.Counted(), phase); }

// Gives the results window its last matches and phase before any box appears. A read error still
// leaves the matches found up to it listed, under the phase kStopped.
void FinishListing(HWND hwnd, const BlockSearch& search, BlockSearch::State state) {
  ListFound(search, state == BlockSearch::State::kListed ? FindAllPhase::kDone : FindAllPhase::kStopped);
  editState.note = MatchCount(search.Counted()) + " for " + editState.running.shownPattern;
  UpdateStatusLine();
  if (state == BlockSearch::State::kReadError)
    ShowBox(hwnd, NULLHANDLE, "The search stopped: " + UnreadableAt(search.ErrorOffset()) + ".");
}

void Stop(HWND hwnd) {
  WinStopTimer(shell.hab, hwnd, ID_SEARCH_TIMER);
  SetPointer(SPTR_ARROW);
}

void Finish(HWND hwnd, BlockSearch::State state) {
  Stop(hwnd);
  // The search leaves the shared state before any box opens or the cursor moves, since a box runs
  // its own message loop and must not meet a finished search there. This local owner keeps it
  // alive for the offsets read below; the pattern is copied because a new search may replace the
  // shared one.
  const std::unique_ptr<BlockSearch> search = std::move(editState.running.search);
  const std::string shown = editState.running.shownPattern;
  const HWND dialog = std::exchange(editState.running.dialog, NULLHANDLE);
  if (std::exchange(editState.running.listing, false)) {
    FinishListing(hwnd, *search, state);
    return;
  }
  switch (state) {
    case BlockSearch::State::kFound: {
      const uint64_t match = search->MatchOffset();
      // The anchor is the last byte of the match and the cursor its first: a 4-byte match at
      // offset 100 gives anchor 103 and cursor 100.
      PlaceCursor(hwnd, match, Selection{true, match + search->PatternSize() - 1});
      // Set after PlaceCursor, which clears the note when the cursor moves.
      if (search->Wrapped()) editState.note = "(the search wrapped around the file)";
      if (dialog != NULLHANDLE) WinDismissDlg(dialog, TRUE);
      break;
    }
    case BlockSearch::State::kNotFound:
      UpdateStatusLine();  // before the box, whose loop paints
      ShowBox(hwnd, dialog, "Not found: " + shown);
      break;
    case BlockSearch::State::kReadError: {
      UpdateStatusLine();
      ShowBox(hwnd, dialog, "The search stopped: " + UnreadableAt(search->ErrorOffset()) + ".");
      break;
    }
    // Both callers test for kRunning before they call, and a listing has returned above, so there
    // is nothing to report here.
    case BlockSearch::State::kRunning:
    case BlockSearch::State::kListed:
      break;
  }
}

}  // namespace

namespace {

void Run(HWND hwnd, std::unique_ptr<BlockSearch> search, const std::string& shown, HWND dialog, bool listing) {
  // A note of an earlier search ("(search cancelled)") is of no more use.
  editState.note.clear();
  // Comes before the new search is stored; afterwards the update would return early and the old
  // note would stay on show.
  UpdateStatusLine();
  editState.running.search = std::move(search);
  editState.running.shownPattern = shown;
  editState.running.dialog = dialog;
  editState.running.listing = listing;
  // A search that settles within this slice goes straight to Finish, without the wait pointer, a
  // progress line or a timer.
  const BlockSearch::State state = RunSlice(kFirstSlice);
  if (state != BlockSearch::State::kRunning) {
    Finish(hwnd, state);
    return;
  }
  SetPointer(SPTR_WAIT);
  ShowSearchProgress(Progress(*editState.running.search));
  if (listing) ListFound(*editState.running.search, FindAllPhase::kSearching);
  WinStartTimer(shell.hab, hwnd, ID_SEARCH_TIMER, 0);
}

}  // namespace

void StartSearch(HWND hwnd, const SearchPattern& pattern, const std::string& shown, bool backward, HWND dialog) {
  Run(hwnd, std::make_unique<BlockSearch>(pattern, viewState.fileSize, CursorOffset(viewState), backward), shown,
      dialog, false);
}

void StartFindAll(HWND hwnd, const SearchPattern& pattern, const std::string& shown) {
  // An earlier search is ended first, so that its last report to the results window comes before
  // that window is opened for the new pattern.
  CancelSearch(hwnd);
  OpenFindAllResults(shown, pattern.size());
  Run(hwnd, std::make_unique<BlockSearch>(BlockSearch::EveryMatch(pattern, viewState.fileSize, kFindAllListed)),
      shown, NULLHANDLE, true);
}

void ContinueSearch(HWND hwnd) {
  if (!SearchRunning()) {
    // A timer message can still arrive after the search has ended; it stops the timer and touches
    // nothing else.
    WinStopTimer(shell.hab, hwnd, ID_SEARCH_TIMER);
    return;
  }
  const BlockSearch::State state = RunSlice(kSlice);
  if (state != BlockSearch::State::kRunning) {
    Finish(hwnd, state);
    return;
  }
  ShowSearchProgress(Progress(*editState.running.search));
  if (editState.running.listing) ListFound(*editState.running.search, FindAllPhase::kSearching);
}

void CancelSearch(HWND hwnd) {
  if (!SearchRunning()) return;
  Stop(hwnd);
  const std::unique_ptr<BlockSearch> search = std::move(editState.running.search);
  // The dialog is forgotten, not dismissed, so cancelling leaves it as it is.
  editState.running.dialog = NULLHANDLE;
  editState.note = "(search cancelled)";
  if (std::exchange(editState.running.listing, false)) {
    ListFound(*search, FindAllPhase::kCancelled);
    editState.note = MatchCount(search->Counted()) + " for " + editState.running.shownPattern + " (search cancelled)";
  }
  // At once: the key may have gone to another window than the client.
  UpdateStatusLine();
}
