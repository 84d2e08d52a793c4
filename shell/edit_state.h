// The one record of the additions to the dump window: the selection, the
// Find dialog's last choices, the search that is running, and the status
// line.  It lives for the whole run, beside ViewState.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/block_search.h"
#include "engine/selection.h"
#include "pm/types.h"

struct FindChoices {
  std::string pattern;  // as typed
  bool hex = false;
  bool matchCase = false;
  bool backward = false;
};

struct RunningSearch {
  std::unique_ptr<BlockSearch> search;
  std::string shownPattern;  // for the progress and the messages
  // The Find dialog that started it and stays open until it ends; none
  // for Find Next and Find Previous.
  HWND dialog = NULLHANDLE;
};

struct EditState {
  Selection selection;
  bool dragging = false;  // the first mouse button is selecting
  FindChoices find;
  bool haveFind = false;  // the Find dialog has given a pattern
  RunningSearch running;
  HWND hwndStatus = NULLHANDLE;
  std::string note;  // shown after the cursor's values until the cursor moves
  uint64_t gotoOffset = 0;  // what the Go to Offset dialog accepted
};

extern EditState editState;

bool SearchRunning();
