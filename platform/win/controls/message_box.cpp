// Message boxes.  Until the window system can show one, every request
// answers that no box could be shown.
#include "pm/win.h"

USHORT WinMessageBox(HWND, HWND, PCSZ, PCSZ, USHORT, USHORT) { return MBID_ERROR; }
