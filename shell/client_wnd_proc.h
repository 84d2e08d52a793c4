// The window procedure of the client window (class "Vexlor"): every message
// of the dump window and every command of the action bar arrives here.
#pragma once

#include "pm/win.h"

inline constexpr char kClientClass[] = "Vexlor";

MRESULT CLIENT_WND_PROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

