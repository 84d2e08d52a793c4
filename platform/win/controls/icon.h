// The frame icon: an RT_POINTER resource (a 1.x icon file, layout in
// pm/templates.h) as the host window's icon.
#pragma once

#include <optional>

#include "platform/display/surface.h"
#include "pm/win.h"

namespace controls {

struct IconImage {
  display::Surface color;  // 0x00RRGGBB
  display::Surface mask;   // 0xFFFFFF where the icon is opaque, 0 where transparent
};

// The picture of a two-colour icon file; nothing when the bytes are not one.
std::optional<IconImage> ParseIcon(const BYTE* data, size_t size);

// Loads icon `id` of module hmod and gives it to the frame's host window.
bool SetFrameIcon(HWND frame, HMODULE hmod, USHORT id);

}  // namespace controls
