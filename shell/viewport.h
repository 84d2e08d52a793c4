// The viewport of the client window: fitting the view to the window, the
// scroll bars, scrolling by moving pixels, and drawing the byte cursor by
// inversion.  The arithmetic is in engine/viewport_math.h; these are the
// window calls around it.
#pragma once

#include "pm/types.h"

// WM_SIZE: the new client width and height.
void ResizeView(HWND hwnd, SHORT cx, SHORT cy);
// Sets both scroll bars' ranges, positions and enabled states from the view.
void UpdateScrollBars();
// WM_VSCROLL / WM_HSCROLL: the command and the slider position.
void ScrollVert(HWND hwnd, USHORT command, SHORT sliderPos);
void ScrollHorz(HWND hwnd, USHORT command, SHORT sliderPos);
// Inverts the cursor's two rectangles; twice at the same place removes it.
void ToggleCursor();

// Moves the pixels of the dump area up by dy (down for negative dy) and
// those of the whole client right by dx, marking what they uncover for
// repainting; a shift as large as the area repaints all of it.  The dump
// area's shift takes the lines' part of it alone: beside them, a window
// wider than its lines shows the background, which stays.
void ShiftDumpArea(HWND hwnd, int64_t dy);
void ShiftClient(HWND hwnd, int64_t dx);

// True when more keys, clicks or posted messages are already waiting in
// the queue (the host's unread input included).  A scroll then moves the
// view and only marks the client for repainting; the one paint comes when
// the input has been taken, with the picture, scroll bars and cursor of
// painting at once.
bool InputWaiting();
// True when a scroll should mark rather than paint: input is waiting, or
// presses keep arriving within a display frame of the last paint
// (WinPaintsHeld), so that a stream of keys is painted once a frame.
bool PaintWaits();
// Marks the dump area (below the column-number line) for repainting, the
// lines' part of it, as ShiftDumpArea.
void MarkDumpArea(HWND hwnd);
