// The icons of message boxes, drawn from plain shapes: a red stop disc with
// a white cross for MB_ICONHAND, and discs with "?", "!" or "i" for the
// question, exclamation and asterisk icons.
#pragma once

#include "platform/win/controls/message_box_layout.h"
#include "pm/win.h"

namespace controls {

// The icon's side in pixels (SV_CXICON, 32 when the system has none).
LONG MessageBoxIconSize();

// Draws the icon into the square whose bottom-left corner is (x, y).
void DrawMessageBoxIcon(HPS hps, MessageBoxIcon icon, LONG x, LONG y, COLOR background);

}  // namespace controls
