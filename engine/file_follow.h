// The view follows the file as it is now.  Another process may shrink,
// grow or delete the file while it is shown; whenever the window repaints,
// scrolls or moves the cursor, the file's size is asked for (one status
// query, which the kernel answers from one fstat per message) and a change
// refits the view: the line count and the layout, the view kept on the
// file, the cursor kept inside it, the scroll bars, and what changed
// repainted: after growth under a view that stayed where it was, only the
// lines that changed or came into view; after any other change the whole
// dump.
#pragma once

#include <cstdint>

#include "engine/view_state.h"
#include "pm/types.h"

// The state change for a file now `size` bytes long: lineCount, fileSize
// and the layout; a view below the new end moves up to show the last lines;
// the cursor stays on the lines of the file.  False when the size is the one
// the view already has (nothing changes).
bool FollowFileSize(ViewState& v, uint64_t size);

// What a followed change of size leaves to repaint, from the state before
// to the state after: after growth under a view, a cursor and a layout that
// stayed as they were, the window rows of the lines from the one the old
// end lay in to the new last line, cut to the dump area (nothing when none
// of them is in view); after any other change the whole client.
struct FollowedRepaint {
  bool whole = true;
  RECTL rows{};  // when not whole; empty (yTop <= yBottom) for nothing
};
FollowedRepaint RepaintAfterFollow(const ViewState& before, const ViewState& after);

// Asks for the open file's size and follows it: on a change, the scroll
// bars are set afresh and what changed is invalidated, as above.  TRUE
// when the size had changed.  Nothing happens without an open file or when
// the size cannot be asked for.
BOOL FollowFile(HWND hwnd);

// The watched file changed (WM_FILECHANGED): a new size is followed as
// above; otherwise the whole dump is repainted, since bytes may have
// changed in place.
void ShowFileAsItIsNow(HWND hwnd);
