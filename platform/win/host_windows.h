// Host windows: every top-level window (parent HWND_DESKTOP) is one host
// window of the display with a software surface, into which the window and
// all its descendants are drawn.
#pragma once

#include <string>

#include "platform/display/display.h"
#include "pm/win.h"

namespace win {

struct Window;

// The host window of a top-level window; null for any other handle.
display::HostWindow* HostWindowOf(HWND topLevel);
// The top-level window shown in the host window with this id, or null.
Window* TopLevelOfHost(uint32_t hostId);
// The desktop's work area, PM's HWND_DESKTOP: its lower-left corner is
// PM's (0, 0).
display::ScreenInfo WorkArea();

// The kind of host window for a top-level window: WC_FRAME windows are
// frames (resizable with FS_SIZEBORDER) or, with FS_DLGBORDER, dialogs;
// every other class is an undecorated popup.
display::WindowSpec HostSpecFor(const Window& w);
struct HostSize {
  int width = 1;
  int height = 1;
};

// The size of a top-level window's host window and surface: the window's
// own, at least 1 x 1 and at most what the screen can show (the window's
// top-left part of it), so an outsized window costs no more than a
// screen-sized one.
HostSize HostSizeOf(const Window& w);
// Creates the (hidden) host window of a new top-level window.
bool CreateHostWindow(Window& w);
// Host coordinates (y down from the screen's top) of a top-level window's
// pixels, inside the host's decorations, and back to PM coordinates.
void HostPosition(const Window& w, int& x, int& y);
POINTL PositionFromHost(const Window& w, int x, int y);
// The same for a window `height` high.
POINTL PositionFromHost(LONG height, int x, int y);
// Moves a frame's place (PM coordinates x, y for a size cx, cy) so that the
// whole frame, the host's decorations included, lies on the desktop's work
// area; a resizable frame (FS_SIZEBORDER) larger than the area is made to
// fit it, any other keeps its top-left corner on it.  Other windows keep
// their place.
void KeepFrameOnWorkArea(const Window& w, LONG& x, LONG& y, LONG& cx, LONG& cy);
// Gives a frame's host window the buttons its creation flags ask for
// (FCF_SYSMENU, FCF_MINBUTTON, FCF_MAXBUTTON).
void SetHostDecorations(HWND frame, ULONG createFlags);
// The host title of a top-level window: its text, or, for a dialog (a frame
// with FS_DLGBORDER) without one, the program's name (its task-list title,
// "Vexlor" before it has one).
std::string HostTitle(const Window& w);
// Makes the host window of top-level window `dialog` transient (modal) for
// the host window of `owner`'s top-level window.
void MakeHostTransient(HWND dialog, HWND owner);

}  // namespace win
