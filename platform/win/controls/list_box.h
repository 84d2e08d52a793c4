// The list box control (WC_LISTBOX), single selection: a column of text
// items with its own vertical scroll bar.
//
// Items come and go by LM_INSERTITEM (at an index, LIT_END, or in order
// with LIT_SORTASCENDING / LIT_SORTDESCENDING), LM_DELETEITEM and
// LM_DELETEALL; each has a text and a handle (LM_SETITEMHANDLE).  At most
// one item is selected: LM_SELECTITEM (LIT_NONE deselects), the first mouse
// button, or the keys Up, Down, Page Up, Page Down, Home, End and a
// character (the next item that begins with it).  LM_QUERYSELECTION gives
// the selected index or LIT_NONE whatever its first parameter.
//
// The owner gets WM_CONTROL with mp1 = MPFROM2SHORT(id, code) and mp2 =
// the list box: LN_SELECT whenever the selection changes (by message,
// mouse or key), LN_ENTER for Enter and for a double click on an item,
// LN_SETFOCUS / LN_KILLFOCUS, and LN_SCROLL when the top item changes.
// Its own scroll bar (its child FID_VERTSCROLL, owned by it), a wheel
// notch (three WM_VSCROLL line steps, as for any window with a vertical
// scroll bar) and the selection moving out of view scroll it.  Only the rows
// in view are drawn.
#pragma once

#include "pm/win.h"

namespace controls {

MRESULT ListBoxWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

}  // namespace controls
