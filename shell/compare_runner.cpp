#include "shell/compare_runner.h"

#include <chrono>
#include <memory>
#include <utility>

#include "engine/byte_source.h"
#include "engine/compare_text.h"
#include "engine/selection.h"
#include "engine/status_text.h"
#include "engine/view_state.h"
#include "pm/win.h"
#include "resources/compare_ids.h"
#include "shell/compare_state.h"
#include "shell/edit_state.h"
#include "shell/selecting.h"
#include "shell/status_line.h"
#include "support/shell_handles.h"

namespace {

using Clock = std::chrono::steady_clock;

// As the search's: the first slice may finish a scan of some hundred MiB
// before anything shows; later slices leave room for the queue.
constexpr auto kFirstSlice = std::chrono::milliseconds(80);
constexpr auto kSlice = std::chrono::milliseconds(30);

bool ReadFrom(const ByteSource& source, uint64_t offset, uint8_t* out, size_t count, size_t& got) {
  const SourceRead read = source.Read(offset, out, count);
  got = read.got;
  return !read.Failed();
}

bool ReadShown(uint64_t offset, uint8_t* out, size_t count, size_t& got) {
  return ReadFrom(shownBytes, offset, out, count, got);
}

bool ReadCompared(uint64_t offset, uint8_t* out, size_t count, size_t& got) {
  return ReadFrom(comparedBytes, offset, out, count, got);
}

SourceExtent ShownExtentAt(uint64_t offset) { return shownBytes.ExtentAt(offset); }
SourceExtent ComparedExtentAt(uint64_t offset) { return comparedBytes.ExtentAt(offset); }

void SetPointer(SHORT which) { WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, which, FALSE)); }

PairSizes Sizes() { return PairSizes{viewState.fileSize, compareState.size}; }

PairScan::State RunSlice(Clock::duration budget) {
  PairScan& scan = *compareState.scan;
  const BlockReader shown = ReadShown;
  const BlockReader compared = ReadCompared;
  const ExtentFinder shownExtents = ShownExtentAt;
  const ExtentFinder comparedExtents = ComparedExtentAt;
  const auto until = Clock::now() + budget;
  PairScan::State state;
  do state = scan.Step(shown, compared, shownExtents, comparedExtents);
  while (state == PairScan::State::kRunning && Clock::now() < until);
  return state;
}

void Stop(HWND hwnd) {
  WinStopTimer(shell.hab, hwnd, ID_COMPARE_TIMER);
  SetPointer(SPTR_ARROW);
}

// The cursor on the run's first byte; a run past the end of the shown file
// (the second file is longer) puts it on the shown file's last byte.
void GoToRun(HWND hwnd, const PairScan& scan) {
  CompareState& c = compareState;
  c.haveRun = true;
  c.run = scan.Run();
  const uint64_t last = viewState.fileSize > 0 ? viewState.fileSize - 1 : 0;
  PlaceCursor(hwnd, c.run.offset <= last ? c.run.offset : last, Selection{});
  std::string note = DescribeRun(c.run);
  if (c.run.offset >= viewState.fileSize) note += " (past the end of the first file)";
  if (scan.Wrapped()) note += " (wrapped around the files)";
  editState.note = note;
}

void Finish(HWND hwnd, PairScan::State state) {
  Stop(hwnd);
  const std::unique_ptr<PairScan> scan = std::move(compareState.scan);
  switch (state) {
    case PairScan::State::kFound:
      GoToRun(hwnd, *scan);
      break;
    case PairScan::State::kNotFound:
      editState.note = "(no differences: the files are equal)";
      break;
    case PairScan::State::kCounted:
      compareState.counted = true;
      compareState.counts = scan->Counts();
      break;
    case PairScan::State::kReadError:
      editState.note = "(the comparison stopped: " + UnreadableAt(scan->ErrorOffset()) + " of the " +
                       (scan->ErrorInSecond() ? "second" : "first") + " file)";
      break;
    case PairScan::State::kRunning:
      break;
  }
  UpdateStatusLine();
  // The count a move put off runs now.
  if (std::exchange(compareState.countPending, false) && !compareState.counted) StartDifferenceCount(hwnd);
}

// The offset a move starts from: the cursor's, or the run past the end of
// the first file that the last move parked the cursor for.
uint64_t MovesFrom() {
  const uint64_t cursor = CursorOffset(viewState);
  const CompareState& c = compareState;
  const bool parked = c.haveRun && c.run.offset >= viewState.fileSize && viewState.fileSize > 0 &&
                      cursor == viewState.fileSize - 1;
  return parked ? c.run.offset : cursor;
}

// The first slice at once, unless the scan is to run on the timer alone.
void Start(HWND hwnd, PairScan::Goal goal, bool sliceNow = true) {
  compareState.scan = std::make_unique<PairScan>(Sizes(), goal, MovesFrom());
  const PairScan::State state = sliceNow ? RunSlice(kFirstSlice) : PairScan::State::kRunning;
  if (state != PairScan::State::kRunning) {
    Finish(hwnd, state);
    return;
  }
  SetPointer(SPTR_WAIT);
  ShowSearchProgress(DescribeCompareProgress(compareState.scan->Done(), compareState.scan->Total()));
  WinStartTimer(shell.hab, hwnd, ID_COMPARE_TIMER, 0);
}

}  // namespace

void StartDifferenceMove(HWND hwnd, bool backward) {
  if (!Comparing()) return;
  // One scan at a time: a count under way gives way and starts again after.
  if (CompareScanRunning()) {
    if (compareState.scan->Aim() != PairScan::Goal::kCount) return;
    compareState.scan.reset();
    compareState.countPending = true;
  }
  Start(hwnd, backward ? PairScan::Goal::kPrevious : PairScan::Goal::kNext);
}

void StartDifferenceCount(HWND hwnd) {
  if (!Comparing() || CompareScanRunning()) return;
  compareState.counted = false;
  Start(hwnd, PairScan::Goal::kCount);
}

void RecountDifferences(HWND hwnd) {
  if (!Comparing()) return;
  compareState.counted = false;
  if (CompareScanRunning() && compareState.scan->Aim() != PairScan::Goal::kCount) {
    compareState.countPending = true;
    UpdateStatusLine();
    return;
  }
  compareState.scan.reset();
  Start(hwnd, PairScan::Goal::kCount, false);
}

void ContinueCompareScan(HWND hwnd) {
  if (!CompareScanRunning()) {
    WinStopTimer(shell.hab, hwnd, ID_COMPARE_TIMER);
    return;
  }
  const PairScan::State state = RunSlice(kSlice);
  if (state != PairScan::State::kRunning) {
    Finish(hwnd, state);
    return;
  }
  ShowSearchProgress(DescribeCompareProgress(compareState.scan->Done(), compareState.scan->Total()));
}

void CancelCompareScan(HWND hwnd) {
  if (!CompareScanRunning()) return;
  Stop(hwnd);
  compareState.scan.reset();
  compareState.countPending = false;
  editState.note = "(comparison scan cancelled)";
  UpdateStatusLine();
}

std::string CompareSummary() {
  if (!Comparing() || !compareState.counted) return "";
  return DescribeCounts(compareState.counts, Sizes());
}
