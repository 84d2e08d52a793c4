// The standard window (WinCreateStdWindow, in std_window.cpp): a frame
// with the frame controls its creation flags ask for, its accelerator table
// and icon from the module's resources, and a client of the given class.
//
// Where FCF_SHELLPOSITION puts a new frame (frame_placement.cpp): wide
// enough for the 76 cells of a dump line of the 8-point fixed-pitch face
// beside the vertical scroll bar, high enough for the column-number line
// and 40 dump lines between the action bar and the horizontal scroll bar,
// or as much of the work area as the frame fits on with the host's
// decorations, at most three fifths of its height; the decorated frame
// centred on the work area.
//
// The frame icon (icon.cpp): an RT_POINTER resource (a 1.x icon file, layout
// in pm/templates.h) as the host window's icon.
#pragma once

#include <optional>

#include "platform/display/display.h"
#include "platform/display/surface.h"
#include "pm/win.h"

namespace win {

struct FramePlacement {
  LONG x = 0;  // desktop coordinates, y up from the bottom of the screen
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
};

struct ShellSizes {
  LONG areaWidth = 0;  // the desktop's work area
  LONG areaHeight = 0;
  display::FrameExtents decorations;  // the host's, around the frame
  SIZEL cell{};  // the fixed face's cell at 8 points (character increment, line height)
  LONG vertScrollWidth = 0;
  LONG horzScrollHeight = 0;
  LONG menuHeight = 0;
};

FramePlacement ShellPlacement(const ShellSizes& sizes);
// The 8-point fixed-pitch cell when no fixed face can be measured.
SIZEL DumpCellEstimate(LONG dpiX, LONG dpiY);

struct IconImage {
  display::Surface color;  // 0x00RRGGBB
  display::Surface mask;   // 0xFFFFFF where the icon is opaque, 0 where transparent
};

// The picture of a two-colour icon file; nothing when the bytes are not one.
std::optional<IconImage> ParseIcon(const BYTE* data, size_t size);

// Loads icon `id` of module hmod and gives it to the frame's host window.
bool SetFrameIcon(HWND frame, HMODULE hmod, USHORT id);

}  // namespace win
