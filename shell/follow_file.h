// The window follows the file as it is now.  Whenever the window repaints,
// scrolls or moves the cursor, the file's size is asked for (one status
// query, which the kernel answers from one fstat per message); a change
// refits the view (engine/file_follow.h), sets the scroll bars afresh and
// repaints what changed.
#pragma once

#include "pm/types.h"

// Asks for the open file's size and follows it: on a change, the scroll
// bars are set afresh and what changed is invalidated.  TRUE when the size
// had changed.  Nothing happens without an open file or when the size
// cannot be asked for.
BOOL FollowFile(HWND hwnd);

// The watched file changed (WM_FILECHANGED): a new size is followed as
// above; otherwise the whole dump is repainted, since bytes may have
// changed in place.
void ShowFileAsItIsNow(HWND hwnd);
