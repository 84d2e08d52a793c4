// Host window events: a close becomes WM_CLOSE, a resize or move by the
// user changes the window's size or place, an exposure presents again, the
// host's keyboard focus moves the activation with it.
#pragma once

#include "platform/display/display.h"

namespace win {
void HandleHostEvent(const display::Event& event);
// The desktop's resolution changed: every top-level window keeps its size
// on the desktop (the one its host gave it, or its own in proportion to the
// resolution), every frame gets WM_SYSVALUECHANGED (its fonts and layout to
// choose again) and is drawn anew.
void HandleResolutionChanged();
// The host's keyboard focus came to one of the program's host windows: its
// frame becomes the active one (see HostActivated).
void HandleFocusGained(const display::Event& event);
// One of the program's host windows lost the host's keyboard focus.  When
// no other of them gains it within a moment (the user went to another
// program or to the desktop), an action bar in menu mode ends it, as every
// desktop menu does; the focus itself stays where it is, for the host to
// give back.  The moment lets a host that gives a pull-down the focus when
// it shows (Wayland) move it there first.
void HandleFocusLost(const display::Event& event);
// Ends the menu when the moment after a loss of the focus has passed
// without a gain; true when it did.
bool EndMenuAfterFocusLeft();
// Milliseconds until that moment is over; -1 when none is running.
int TimeUntilFocusLeftDue();
}  // namespace win
