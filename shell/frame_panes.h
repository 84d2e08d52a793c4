// Panes of the program's own around the dump (the status line, and later
// ones beside it): controls it adds to the main frame the window system's
// published way, so the client and its arithmetic stay as they are and the
// window system knows nothing of them.  The first pane subclasses the
// frame; the frame's answer to WM_QUERYFRAMECTLCOUNT then counts the panes,
// and after the frame's own WM_FORMATFRAME each pane, in the order added,
// takes a strip along the outside of what is laid out so far:
//
//   PaneSide::Bottom  across the frame's whole width along its bottom
//                     edge, below the horizontal scroll bar;
//   PaneSide::Right   along its right edge, right of the vertical scroll
//                     bar, from the bottom edge up to the action bar; one
//                     that lies below instead (FramePane) lies under the
//                     client and its bars alone, left of the right panes
//                     beside them, which keep their whole height.
//
// Each pane takes its `extent` (height or width) from the client, which
// keeps the rest; a later pane lies outside an earlier one.  Adding one:
// create its window as a child of the frame, owned by the frame, with an id
// of its own, then AddFramePane(frame, {window, side, extent}); the frame
// is laid out again at once.
#pragma once

#include <vector>

#include "pm/win.h"

enum class PaneSide { Bottom, Right };

struct FramePane {
  HWND hwnd = NULLHANDLE;
  PaneSide side = PaneSide::Bottom;
  LONG extent = 0;  // height of a bottom pane, width of a right one
  // A right pane that would leave the client narrower than
  // clientWidthNeeded() lies along the bottom instead, as high as
  // heightBelow(pane, width) says for the frame's width.  Without them it
  // stays on its side.
  LONG (*clientWidthNeeded)() = nullptr;
  LONG (*heightBelow)(HWND pane, LONG width) = nullptr;
};

// The one record of the main frame's panes, for the whole run.
struct FramePanes {
  PFNWP frameProc = nullptr;  // the frame's procedure before the panes came
  std::vector<FramePane> panes;
};

extern FramePanes framePanes;

// A pane's window: a child of the frame and owned by it, of a class of the
// program's own (registered here with its procedure), with an id of its
// own; hidden unless style holds WS_VISIBLE.  Not yet laid out: that is
// AddFramePane.
HWND CreatePaneWindow(HWND frame, PCSZ className, PFNWP proc, ULONG style, USHORT id);

// Adds a pane to the frame (subclassing it the first time) and lays the
// frame out again.
void AddFramePane(HWND frame, const FramePane& pane);
// Gives the pane of the same window its new side and extent (0 while it is
// hidden) and lays the frame out again.
void ChangeFramePane(HWND frame, const FramePane& pane);

// The layout itself: the frame formatted `count` controls into `swps`
// within `area` (frame coordinates); the panes' SWPs are appended (the
// array has room for them) and the others moved aside.  `client` names the
// client's window; its rectangle goes back in `clientRect`.  Returns the
// new count.
USHORT FitPanes(const std::vector<FramePane>& panes, const RECTL& area, HWND client, SWP* swps, USHORT count,
                RECTL& clientRect);
