// The display's resolution changed under the running program (its windows
// went to a screen of another scale): the window system sends each frame
// WM_SYSVALUECHANGED, which the frame passes on to its controls, panes and
// client.  The client then chooses the dump's font again at the new
// resolution and fits its view to it; the panes measure themselves again
// and take their new room; and the main frame, once they have, keeps its
// size on the desktop, widened when the file's dump line no longer fits it
// (as a file's opening widens it).  It never shrinks: a frame that grew
// from one screen onto the next, and shrank back, would go to and fro.
#pragma once

#include "pm/win.h"

// The client's part: the font and cell at the new resolution, the view and
// scroll bars fitted to the client's size with them, all drawn anew.
void ClientFollowsResolution(HWND client);

// Makes the main frame size itself after a change of resolution
// (subclassing it).
void FollowResolutionChanges(HWND frame);
