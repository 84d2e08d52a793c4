// The status line: a pane of the main frame (ID_STATUSLINE, frame_panes.h)
// along its bottom edge, below the horizontal scroll bar, two lines of the
// system font.  The first line
// gives the cursor's offset in hex and decimal, the file's size and the
// byte under the cursor; the second the 16-, 32- and 64-bit values that
// start there (or the search's progress while one runs).  A note (the
// search wrapped) follows the first line until the cursor moves.  Empty
// while no file is open.
#pragma once

#include <string>

#include "pm/types.h"

// Makes the status line in the frame, as high as two lines of the system
// font, before the frame first shows; the client gives up that height.
HWND CreateStatusLine(HWND frame);

// Shows what the view and the cursor are now; sets the text only when it
// changed, so the line repaints only then.
void UpdateStatusLine();
// After each message of the client: UpdateStatusLine when what the line
// shows of the view (the file, the cursor, the selection, the note, a
// search) changed since it last showed it, or when the file did.
void StatusLineFollowsView(bool fileChanged);
// The search's progress in place of the second line, painted at once.
void ShowSearchProgress(const std::string& progress);
// before + middle + after, with as much of middle's middle cut out
// (CutInMiddle) as the whole needs to fit the status line's width.
std::string FitStatusLine(const std::string& before, const std::string& middle, const std::string& after);

// The status line's text as it stands ("first\nsecond").
std::string StatusLineText();
