// Where the help window and its controls stand.  Pixels, y up; the
// rectangles of the controls are in the help client window.
#pragma once

#include "pm/types.h"

struct HelpMetrics {
  LONG charWidth = 0;   // helpCharWidth
  LONG lineHeight = 0;  // helpLineHeight
  LONG descender = 0;   // helpDescender
  LONG cxv = 0;         // the width of a vertical scroll bar
};

// The help window's metrics (HelpWindowState) and the system's scroll-bar
// width.
HelpMetrics CurrentHelpMetrics();

// The help client window's rectangle (origin 0, 0).
RECTL HelpClientRect();

struct HelpPlacement {
  LONG x, y, cx, cy;
};

// The frame: 65 % of the desktop's width, 40 % of its height, in the lower
// right corner about 1 % in from the right and the bottom edge.
HelpPlacement HelpFramePlacement(const RECTL& desktop);

// The band along the client's bottom edge that holds the buttons.
LONG ButtonStripHeight(const HelpMetrics& m);
RECTL HelpScrollBarRect(const RECTL& client, const HelpMetrics& m);
RECTL HelpIndexListRect(const RECTL& client, const HelpMetrics& m);
RECTL HelpTextArea(const RECTL& client, const HelpMetrics& m);

// Button `index` (0 for id 3 ... 3 for id 6); `longest` is the length of the
// longest caption.
HelpPlacement HelpButtonPlacement(int index, LONG longest, const HelpMetrics& m);
