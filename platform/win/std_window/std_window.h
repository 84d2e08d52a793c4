// The standard window (WinCreateStdWindow, in std_window.cpp): a frame
// with the frame controls its creation flags ask for, its accelerator table
// and icon from the module's resources, and a client of the given class.
//
// Where FCF_SHELLPOSITION puts a new frame (frame_placement.cpp): centred on
// the screen, wide enough for an 80-column line of an 8-point fixed-pitch
// font and a vertical scroll bar, and three fifths of the screen high; never
// larger than nine tenths of the screen.
//
// The frame icon (icon.cpp): an RT_POINTER resource (a 1.x icon file, layout
// in pm/templates.h) as the host window's icon.
#pragma once

#include <optional>

#include "platform/display/surface.h"
#include "pm/win.h"

namespace win {

struct FramePlacement {
  LONG x = 0;  // desktop coordinates, y up from the bottom of the screen
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
};

FramePlacement ShellPlacement(LONG screenWidth, LONG screenHeight, LONG dpiX, LONG scrollBarWidth);

struct IconImage {
  display::Surface color;  // 0x00RRGGBB
  display::Surface mask;   // 0xFFFFFF where the icon is opaque, 0 where transparent
};

// The picture of a two-colour icon file; nothing when the bytes are not one.
std::optional<IconImage> ParseIcon(const BYTE* data, size_t size);

// Loads icon `id` of module hmod and gives it to the frame's host window.
bool SetFrameIcon(HWND frame, HMODULE hmod, USHORT id);

}  // namespace win
