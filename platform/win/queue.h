// The one message queue: posted messages and translated input in order,
// taken through a filter, and the WM_PAINT the filter lets through for the
// topmost window with an update region.
#pragma once

#include "pm/win.h"

namespace win {

struct MessageFilter {
  HWND hwnd = NULLHANDLE;  // NULLHANDLE: every window; else the window and its descendants
  USHORT first = 0;        // first == last == 0: every message
  USHORT last = 0;
  bool Matches(const QMSG& msg) const;
};

// Appends a message to the queue (posted messages and translated input).
void Enqueue(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Takes (or with remove false, copies) the first deliverable posted message
// the filter lets through; messages for windows gone since are dropped.
bool TakePosted(QMSG& msg, const MessageFilter& filter, bool remove);
// WM_PAINT for the first window in pre-order from the front top-level
// window that has an update region and that the filter lets through.
bool TakePaint(QMSG& msg, const MessageFilter& filter);

}  // namespace win
