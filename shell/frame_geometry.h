// The main window's size, which the program gives its frame itself (the
// shell's place for it is only a default): a client wide enough for a whole
// dump line of the open file (76 cells, 80 for a file past 4 GiB) and high
// enough for the column-number line and 40 dump lines, with the frame
// controls and panes around it.  The frame keeps its centre where the shell
// put it; the window system keeps it on the work area.
#pragma once

#include "pm/types.h"

inline constexpr LONG kShownLines = 40;  // dump lines below the column-number line

// The width of the open file's whole dump line in the dump font (before
// the font is set up, in the one it will choose); 0 when no font fits.
LONG DumpLineWidth(HPS hps);

// The client size for `cells` cells and kShownLines lines of cell `cell`.
SIZEL DumpClientSize(SIZEL cell, LONG cells);

// Before the frame first shows: its size for the open file's line (or the
// narrow one with no file open) in the dump font that SetUpFont chooses.
void SizeFrameForDump(HWND frame, HPS hps);
// After a file is opened: a frame narrower than the file's line widens to
// show it whole (its height stays); a maximized one stays as it is.
void WidenFrameForFile(HWND frame, HPS hps);
// Before a pane `paneWidth` wide comes beside the client: a frame whose
// client would then be narrower than `clientWidth` widens by what it
// lacks, where the desktop is wide enough for it (its height stays, its
// centre too as far as the desktop allows); a maximized or minimized one
// stays as it is.  The frame's size when it was widened, else {0, 0}.
SIZEL WidenFrameForPane(HWND frame, LONG clientWidth, LONG paneWidth);
// Gives a frame widened so back its width `cx`, unless it has been sized
// (or maximized) since: its size is no longer `widened`.
void NarrowFrameAfterPane(HWND frame, SIZEL widened, LONG cx);
