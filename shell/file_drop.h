// A file dropped on the main window opens as Open File opens it: the title
// names it, the cursor is on its first byte and the view at its top.
#pragma once

#include "pm/types.h"

// WM_DROPFILE: opens the dropped file; a file that cannot be opened gives
// "Unable to open file" with its name and leaves the file shown as it was.
void OpenDroppedFile(HWND client);
