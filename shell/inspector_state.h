// The one record of the value inspector, the pane beside the dump that
// says what the bytes at the cursor mean: its window, whether it is shown
// and in which byte order it reads (kept in the profile), the row the
// keys are on, what each row shows now and the metrics of its columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/value_inspector.h"
#include "prefs/view_prefs.h"
#include "pm/types.h"

// What the rows were last worked out from.
struct InspectedFacts {
  bool open = false;
  uint64_t cursor = 0;
  uint64_t fileSize = 0;
  uint64_t selectionFirst = 0;
  uint64_t selectionSize = 0;  // 0: the integer rows read at the cursor
  bool bigEndian = false;
  bool operator==(const InspectedFacts&) const = default;
};

struct InspectorState {
  HWND hwnd = NULLHANDLE;
  ViewPrefs prefs;
  size_t row = 0;  // the row Up, Down, Ctrl+Ins and Enter work on
  std::array<InspectedValue, kInspectorRows> values;
  InspectedFacts facts;
  bool factsValid = false;
  LONG rowHeight = 16;
  LONG gap = 12;        // between a label and its value, and between columns
  LONG margin = 6;      // around the rows
  LONG labelWidth = 0;  // the label column, gap included
  LONG valueWidth = 0;  // room for the widest value
};

extern InspectorState inspectorState;

ByteOrder InspectorOrder();
