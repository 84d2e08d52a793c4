// What radio buttons and check boxes draw alike: the face, a mark of the
// kind's own at the left, the text beside it with its mnemonic, and the
// focus outline around the text.
#pragma once

#include <functional>

#include "pm/gpi.h"
#include "pm/win.h"

namespace controls {

// Draws the mark `size` pixels square, its left edge at x, centred on
// yMiddle, in the enabled or the disabled look.
using DrawMark = std::function<void(HPS hps, LONG x, LONG yMiddle, LONG size, bool enabled)>;

// WM_PAINT of a radio button or a check box.
void PaintMarkButton(HWND hwnd, const DrawMark& mark);

}  // namespace controls
