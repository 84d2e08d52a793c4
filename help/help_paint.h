// Painting and scrolling the help text in the help client window.
#pragma once

#include "pm/os2.h"

// WM_PAINT: the background, then every line of the text that lies wholly in
// the text area; all lines are fitted (the others only measured), so line
// numbers never depend on what is repainted.  Sets visibleLines, topLine,
// maxTopLine and the scroll bar.
void PaintHelpText(HWND hwnd);

// WM_VSCROLL: by a line, a page (one line of the old page stays in view) or
// to the slider position.
void ScrollHelpText(USHORT command, SHORT sliderPosition);
