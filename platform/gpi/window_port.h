// What the presentation spaces need of the window manager: the pixels of a
// window, presenting what drawing changed, and the window of a device
// context.  The window manager installs its port when it starts
// (WinInitialize); without one no presentation space has pixels to draw
// into, and drawing fails as for a stale handle.
#pragma once

#include <vector>

#include "platform/display/surface.h"
#include "platform/gpi/draw_target.h"
#include "pm/types.h"

namespace gpi {

struct WindowPort {
  // Fills `target` for drawing into `window`, with the clip cut to
  // `paintClip` (window coordinates) when given; false when the window has
  // no pixels.
  bool (*drawTarget)(HWND window, const std::vector<RECTL>* paintClip, DrawTarget& target) = nullptr;
  // Shows a changed surface box of the top-level window that holds `window`.
  void (*present)(HWND window, const display::Box& box) = nullptr;
  // The window of a device context; NULLHANDLE for a stale handle.
  HWND (*windowOfDc)(HDC hdc) = nullptr;
};

void InstallWindowPort(const WindowPort& port);

}  // namespace gpi
