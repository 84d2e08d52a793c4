// The Bookmarks dialog (2180): the shown file's bookmarks, one row each
// (offset in hex and decimal, then the name), in offset order.  Choosing a
// row puts its name in the Name field; Rename gives it the name typed
// there, Remove takes it away (both kept in the store at once); Go To,
// Enter or a double click ends the dialog with TRUE and the chosen offset
// in bookmarkState.chosen.
#pragma once

#include "pm/win.h"

MRESULT BOOKMARKS_DLG(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
