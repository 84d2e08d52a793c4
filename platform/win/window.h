// The records of the window manager: a window class and a window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/win/region.h"
#include "platform/win/state_record.h"
#include "pm/win.h"

namespace win {

struct WindowClass {
  std::string name;  // a registered name, or "#<n>" for the WC_ classes
  PFNWP proc = nullptr;
  ULONG style = 0;
  USHORT cbWindowData = 0;
};

struct Window {
  HWND handle = NULLHANDLE;
  const WindowClass* cls = nullptr;
  PFNWP proc = nullptr;
  HWND parent = NULLHANDLE;  // HWND_DESKTOP for a top-level window, HWND_OBJECT for an object window
  HWND owner = NULLHANDLE;
  std::vector<HWND> children;  // z-order, the topmost first
  USHORT id = 0;
  ULONG style = 0;
  // Position of the bottom-left corner in the parent's coordinates (for a
  // top-level window, on the screen with y up), and the size.
  LONG x = 0;
  LONG y = 0;
  LONG cx = 0;
  LONG cy = 0;
  std::string text;
  std::vector<uint8_t> words;
  std::map<SHORT, void*> pointerWords;

  Region update;               // window coordinates
  bool updateDisabled = false; // WinEnableWindowUpdate(FALSE)
  bool destroying = false;
  bool destroySent = false;    // its WM_DESTROY is on its way (sent once only)
  bool created = false;        // WM_CREATE has returned
  // A static control (a group box, a label): the siblings it lies over show
  // and take the mouse through it, whatever the z-order; see-through
  // siblings stack among themselves in reverse z-order.
  bool seeThrough = false;

  // Top-level windows only.
  std::unique_ptr<display::HostWindow> host;
  HWND lastFocus = NULLHANDLE;  // the focus to give back on activation

  // Where the window's pixels lie on its top-level window's surface as last
  // laid out (surface coordinates, which a host resize keeps, anchored at
  // the top-left corner).  A layout change compares it with the new place
  // to know which pixels are still good.  Empty while not shown.
  display::Box drawn;

  HDC dc = NULLHANDLE;

  // The state records of a system class's window (state_record.h, window_state.h).
  std::vector<std::unique_ptr<WindowState>> states;

  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Disabled() const { return (style & WS_DISABLED) != 0; }
  bool TopLevel() const { return parent == HWND_DESKTOP; }
};

}  // namespace win
