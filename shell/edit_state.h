// The one record of the additions to the dump window: the selection, the
// Find dialog's last choices, the search that is running, and the status
// line.  It lives for the whole run, beside ViewState.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/block_search.h"
#include "engine/selection.h"
#include "engine/value_pattern.h"
#include "pm/types.h"

struct FindChoices {
  std::string pattern;  // as typed
  bool hex = false;
  bool matchCase = false;
  bool backward = false;
  bool value = false;  // a number of valueKind in the inspector's order (over hex)
  ValueKind valueKind = ValueKind::Int32;
};

struct RunningSearch {
  std::unique_ptr<BlockSearch> search;
  std::string shownPattern;  // for the progress and the messages
  // The Find dialog that started it and stays open until it ends; none
  // for Find Next and Find Previous.
  HWND dialog = NULLHANDLE;
  bool listing = false;  // Find All: every match, into its results window
};

// What the status line last showed of the view.
struct StatusFacts {
  bool open = false;
  uint64_t cursor = 0;
  uint64_t fileSize = 0;
  Selection selection;
  std::string note;
  bool searching = false;
  bool changesChecked = false;  // the file is checked once a second, not told of
  bool operator==(const StatusFacts& other) const {
    return open == other.open && cursor == other.cursor && fileSize == other.fileSize &&
           selection.active == other.selection.active && selection.anchor == other.selection.anchor &&
           note == other.note && searching == other.searching && changesChecked == other.changesChecked;
  }
};

struct EditState {
  Selection selection;
  bool dragging = false;  // the first mouse button is selecting
  FindChoices find;
  bool haveFind = false;  // the Find dialog has given a pattern
  RunningSearch running;
  HWND hwndStatus = NULLHANDLE;
  std::string note;  // shown after the cursor's values until the cursor moves
  StatusFacts statusShown;
  uint64_t gotoOffset = 0;  // what the Go to Offset dialog accepted
};

extern EditState editState;

bool SearchRunning();
