// The view follows the file as it is now: the arithmetic.  Another process
// may shrink, grow or delete the file while it is shown; a change of size
// refits the view (the line count and the layout, the view kept on the
// file, the cursor kept inside it) and leaves to repaint what changed:
// after growth under a view that stayed where it was, only the lines that
// changed or came into view; after any other change the whole dump.  The
// window's side is shell/follow_file.h.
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
