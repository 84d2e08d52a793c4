// The dump told to a screen reader: the client is a read-only text whose
// text is the lines in view, its caret the cursor's hex pair and its
// description the cursor's offset and byte in words.  Nothing is made
// while no screen reader can listen.
#pragma once

#include "pm/types.h"

// The client is the dump's text (at WM_CREATE).
void MarkDumpAccessible(HWND client);
// Tells what the view and the cursor are now.
void TellDumpText();
