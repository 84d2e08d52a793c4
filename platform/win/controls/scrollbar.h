// The scroll bar control (WC_SCROLLBAR, SBS_VERT or SBS_HORZ).
//
// Two arrows, a shaft and a slider.  Pressing an arrow or the shaft sends
// SB_LINEUP/SB_LINEDOWN or SB_PAGEUP/SB_PAGEDOWN at once and again by a
// timer (SV_FIRSTSCROLLRATE, then SV_SCROLLRATE) while the button is held
// over the same part; releasing sends SB_ENDSCROLL.  The slider drags with
// the pointer captured: SB_SLIDERTRACK for each new position, then
// SB_SLIDERPOSITION and SB_ENDSCROLL on release.  Notifications are sent
// to the owner as WM_VSCROLL or WM_HSCROLL with mp1 = the bar's id and
// mp2 = MPFROM2SHORT(position, command).  As in PM the bar never moves its
// own slider except while it is dragged: the owner sets the position.
// A disabled bar draws no slider and sends nothing.
#pragma once

#include "pm/win.h"

namespace controls {

MRESULT ScrollBarWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The timer the bar uses for auto-repeat (WM_TIMER mp1).
inline constexpr USHORT kScrollRepeatTimer = 0x7F01;

}  // namespace controls
