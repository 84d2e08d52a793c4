// The standard window (WinCreateStdWindow, in std_window.cpp): a frame
// with the frame controls its creation flags ask for, its accelerator table
// and icon from the module's resources, and a client of the given class.
//
// Where FCF_SHELLPOSITION puts a new frame (frame_placement.cpp): three
// quarters of the work area's width and height, the host's decorations
// included, the decorated frame centred on the work area.  A program that
// wants another size sizes its frame itself.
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
};

FramePlacement ShellPlacement(const ShellSizes& sizes);

struct IconImage {
  display::Surface color;  // 0x00RRGGBB
  display::Surface mask;   // 0xFFFFFF where the icon is opaque, 0 where transparent
};

// The picture of a two-colour icon file; nothing when the bytes are not one.
std::optional<IconImage> ParseIcon(const BYTE* data, size_t size);

// Loads icon `id` of module hmod and gives it to the frame's host window.
bool SetFrameIcon(HWND frame, HMODULE hmod, USHORT id);

}  // namespace win
