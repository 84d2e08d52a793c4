// The window system as a screen reader sees it: the facts of its windows
// (roles, names, states, texts) for the accessibility layer, which
// WinInitialize starts with the bridge when the desktop's accessibility bus
// runs.  The places that change what a window shows note it here.
#pragma once

#include <string>
#include <vector>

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
// The character offset of each byte of a text, and of its end.
std::vector<int> CharOffsets(const std::string& text);

// The state record of a window of the program that gave its own text for a
// screen reader: where the characters of that text start, so that the
// spans given after it are placed in characters.
struct AccessibleTextOffsets {
  std::vector<int> charAt;  // a byte's character; the last entry: the end
  int CharAt(LONG byteOffset) const;  // clamped into the text
};

}  // namespace win
