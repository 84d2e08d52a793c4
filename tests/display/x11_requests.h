// Requests of another X client about the clipboard, on a connection of its
// own (kept apart from the display code: Xlib's macros clash with its
// names).
#pragma once

#include <string>

namespace display {

// Asks for CLIPBOARD as UTF8_STRING into `property` of `window` (any
// window, as any client may name one); false without a display.
bool AskForTheClipboardInto(unsigned long window, const std::string& property);

// The type of `property` on `window` ("INCR", "UTF8_STRING"), empty when
// it has none.
std::string PropertyType(unsigned long window, const std::string& property);

// The root window of DISPLAY's default screen; 0 without a display.
unsigned long TheRootWindow();

}  // namespace display
