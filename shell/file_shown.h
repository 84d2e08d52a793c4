// What follows the opening of a file to show, wherever it was opened (the
// command line, Open File, a drop): the cursor on its first byte, a frame
// too narrow for its dump line widened, the view and the scroll bars fitted
// to it once the queue runs, and the whole client repainted.
#pragma once

#include "pm/types.h"

void ShowOpenedFile(HWND client);

// Puts the cursor on the first byte.
void ResetCursor();
// Posts the client its current size, so that the view and the scroll bars
// are fitted to the file once the queue runs.
void PostCurrentSize(HWND client);
