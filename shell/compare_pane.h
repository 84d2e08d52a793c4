// The second file's dump while two files are compared: a pane of the main
// frame (ID_COMPARE_PANE, frame_panes.h) right of the first file's dump
// when the frame is wide enough for both dump lines, else below it.  It
// shows the lines the client shows, at the same offsets and the same
// horizontal scroll, the cursor's byte inverted as in the client, the
// bytes that differ from the first file's in the comparison's colour and
// the second file's name in a strip as high as the client's column-number
// line.  It takes no input: the keys, the wheel and the scroll bars move
// the client, and the pane follows.
#pragma once

#include "pm/types.h"

// Makes the pane in the frame, hidden, after the value inspector (which
// then lies outside it).
HWND CreateComparePane(HWND frame);
// Shows or hides it (the frame is laid out again).
void ShowComparePane(bool shown);
// After each message of the client: repaints the pane when what the client
// shows moved (its lines, its horizontal scroll, the cursor) or the file
// changed.
void ComparePaneFollowsView(bool fileChanged);
