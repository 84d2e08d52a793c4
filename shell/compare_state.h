// The one record of a comparison of the shown file with a second one: the
// second file's handle, name and size, its byte source, the scan running
// (the next or previous run, or the whole pair's counts) and what the
// scans found.  Inactive while one file is shown.
#pragma once

#include <memory>
#include <string>

#include "engine/byte_source.h"
#include "engine/pair_scan.h"
#include "engine/view_state.h"
#include "pm/types.h"

struct CompareState {
  bool active = false;
  HFILE file = kNoFile;
  std::string name;  // as the title shows it
  uint64_t size = 0;
  SourceState source;
  HWND pane = NULLHANDLE;
  COLOR differenceColor = 0;  // of the profile, read when the comparison starts

  // The scan under way, and what the user asked of it.
  std::unique_ptr<PairScan> scan;
  // The whole pair's counts, once a count has finished.
  bool counted = false;
  DifferenceCounts counts;
  // The run the cursor was last put on by F6 or Shift+F6.
  bool haveRun = false;
  DifferenceRun run;
  // A count to start once a move's scan has ended.
  bool countPending = false;
};

extern CompareState compareState;

// The second file's bytes (compareState.file).
inline constexpr ByteSource comparedBytes(compareState.file, compareState.source);

inline bool Comparing() { return compareState.active; }
inline bool CompareScanRunning() { return compareState.scan != nullptr; }
