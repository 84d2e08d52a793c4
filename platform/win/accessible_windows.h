// The window system as a screen reader sees it: the facts of its windows
// (roles, names, states, texts) for the accessibility layer, which
// WinInitialize starts with the bridge when the desktop's accessibility bus
// runs.  The places that change what a window shows note it here.
#pragma once

#include <string>

#include "platform/access/access.h"
#include "pm/win.h"

namespace win {

// At WinInitialize: the layer with the bridge, on a real display, when an
// accessibility bus runs.  Tests start it on the headless display without
// the bridge (a11y::Bridge::None).
void StartAccessibleWindows(a11y::Bridge bridge);
// At WinTerminate.
void StopAccessibleWindows();

// The window may show something else now (a text, a state, a focus).
inline void AccessibleChanged(HWND hwnd) { a11y::Changed(static_cast<uint32_t>(hwnd)); }
// The window's children changed: a window was made, shown or hidden in it.
void AccessibleChildrenChanged(HWND parent);
inline void AccessibleGone(HWND hwnd) { a11y::Gone(static_cast<uint32_t>(hwnd)); }

// A byte offset of a window text (decoded as it is drawn) as the offset of
// its character.
int CharOffset(const std::string& text, size_t byteOffset);

}  // namespace win
