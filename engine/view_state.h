// The one record of the dump view: the open file, the view rectangle in
// document coordinates, the cell size, the scroll positions and the cursor.
//
// Document coordinates are pixels: x from the left edge of cell 0, y = 0 at
// the top of line 0 and decreasing downward.  Line counts, the cursor line
// and document coordinates are 64-bit so that files of any size can be
// shown; the scroll-bar positions and ranges stay 16-bit as the scroll bar is.
#pragma once

#include <cstdint>

#include "engine/dump_layout.h"
#include "pm/types.h"

inline constexpr HFILE kNoFile = 0xFFFF;

struct DocRect {
  int64_t xLeft = 0;
  int64_t yBottom = 0;
  int64_t xRight = 0;
  int64_t yTop = 0;
};

struct ViewState {
  HFILE fileHandle = kNoFile;
  uint64_t fileSize = 0;
  uint64_t lineCount = 0;  // (file size + 15) / 16
  DumpLayout layout = kNarrowLayout;

  DocRect viewRect;
  SHORT charWidth = 1;
  SHORT lineHeight = 1;
  SHORT descender = 1;
  SHORT clientWidth = 0;
  SHORT areaHeight = 0;

  // Scroll positions and limits, in the scroll bars' own 16-bit units.
  SHORT vertPos = 0;
  SHORT vertMax = 0;
  SHORT horzPos = 0;
  SHORT horzMax = 0;
  // The line at the top of the view; vertPos is its image on the scroll bar.
  int64_t topLine = 0;
  // The last line that can be at the top of the view, as of the last
  // scroll-bar update; vertMax is its image on the scroll bar.
  int64_t topLineMax = 0;

  int64_t cursorLine = 0;
  int32_t cursorColumn = 0;
  DocRect cursorRect;
};

extern ViewState viewState;
