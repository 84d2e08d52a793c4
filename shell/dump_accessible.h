// The dump told to a screen reader: the client is a read-only text whose
// text is the lines in view, its caret the cursor's hex pair and its
// description the cursor's offset and byte in words.  While two files are
// compared the second file's pane is one too, named by its file, and the
// bytes that differ are marked in both texts as they are coloured, as the
// bookmarked bytes are in the client's.
// Nothing is made while no screen reader can listen.
#pragma once

#include "pm/types.h"

// The window is a dump's text: the client, the compared file's pane (at
// their WM_CREATE).
void MarkDumpAccessible(HWND dump);
// Tells what the view, the cursor and the differences are now.
void TellDumpText();
