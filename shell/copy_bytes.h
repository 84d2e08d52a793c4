// Copy as Hex and Copy as Text: the selected bytes (the cursor's byte with
// nothing selected) onto the desktop's clipboard; a selection over 16 MiB
// is refused whole with a message, and so is a copy from an empty file.
//
// The selection is the desktop's selection too (X11's PRIMARY, which a
// middle click pastes elsewhere), as hex, rendered only when another
// program asks for it.
#pragma once

#include "pm/types.h"

void CopySelection(HWND hwnd, bool asHex);
// The selection changed: the desktop's selection is the client's (hwnd)
// while one exists.
void OfferSelection(HWND hwnd);
// WM_RENDERSELECTION: the selected bytes as Copy as Hex gives them; none
// without a selection or over 16 MiB.
void RenderSelection();
