// Copy as Hex and Copy as Text: the selected bytes (the cursor's byte with
// nothing selected) onto the desktop's clipboard; a selection over 16 MiB
// is refused whole with a message.
#pragma once

#include "pm/types.h"

void CopySelection(HWND hwnd, bool asHex);
