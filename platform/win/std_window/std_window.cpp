// WinCreateStdWindow: a frame with the frame controls its creation flags
// ask for and a client of the given class.  The client receives WM_CREATE
// and, when the frame gets its size here (FCF_SHELLPOSITION), its first
// WM_SIZE inside this call.
#include "platform/win/std_window/std_window.h"

#include <algorithm>

#include "platform/display/display.h"
#include "platform/win/accelerators/accelerators.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/menu.h"
#include "platform/win/host_windows.h"
#include "platform/win/resources/resources.h"

namespace {

using controls::FrameState;

// The frame styles that the creation flags imply.
ULONG FrameStyle(ULONG flStyle, ULONG fcf) {
  // WS_VISIBLE is taken out so the frame is created hidden; WinCreateStdWindow shows it as its
  // last step, once controls, client and any shell position are in place. FS_ bits the caller
  // passed directly stay set, as the creation flags only add to them.
  ULONG style = flStyle & ~WS_VISIBLE;
  if (fcf & FCF_SIZEBORDER) style |= FS_SIZEBORDER;
  if (fcf & FCF_DLGBORDER) style |= FS_DLGBORDER;
  if (fcf & FCF_BORDER) style |= FS_BORDER;
  if (fcf & FCF_ICON) style |= FS_ICON;
  if (fcf & FCF_ACCELTABLE) style |= FS_ACCELTABLE;
  if (fcf & FCF_SHELLPOSITION) style |= FS_SHELLPOSITION;
  if (fcf & FCF_TASKLIST) style |= FS_TASKLIST;
  if (fcf & FCF_SYSMODAL) style |= FS_SYSMODAL;
  return style | WS_CLIPCHILDREN;
}

// The bar is created with no position or size, and the frame is both its parent and its owner.
void CreateScrollBar(HWND frame, USHORT id, ULONG style) {
  WinCreateWindow(frame, WC_SCROLLBAR, "", WS_VISIBLE | style, 0, 0, 0, 0, frame, HWND_TOP, id, nullptr,
                  nullptr);
}

// A missing resource or a template that does not parse leaves the frame without a menu, and the
// caller is not told.
void CreateMenu(HWND frame, HMODULE hmod, USHORT id) {
  const auto bytes = win::LoadResourceBytes(hmod, RT_MENU, id);
  if (!bytes) return;
  const auto menu = win::ParseMenuTemplate(bytes->data(), bytes->size());
  if (menu) controls::CreateActionBar(frame, *menu);
}

// The state changes only after the whole table has parsed, so hasAccelerators is never set here
// for a missing or malformed resource.
void LoadAccelerators(FrameState& state, HMODULE hmod, USHORT id) {
  const auto bytes = win::LoadResourceBytes(hmod, RT_ACCELTABLE, id);
  if (!bytes) return;
  auto table = win::ParseAccelTable(bytes->data(), bytes->size());
  if (!table) return;
  state.accelerators = std::move(*table);
  state.hasAccelerators = true;
}

void PlaceByShell(HWND frame) {
  const display::Display* host = display::CurrentDisplay();
  const display::ScreenInfo screen = host != nullptr ? host->Screen() : display::ScreenInfo{};
  win::ShellSizes sizes;
  sizes.areaWidth = screen.width;
  sizes.areaHeight = screen.height;
  if (const display::HostWindow* window = win::HostWindowOf(frame)) sizes.decorations = window->Extents();
  // On a 1024 by 768 screen with decorations of 4 left, right and bottom and 24 on top, cx is 768
  // - 8 = 760 and cy is 576 - 28 = 548; x is (1024 - 768) / 2 + 4 = 132 and y is (768 - 576) / 2 +
  // 4 = 100.
  const win::FramePlacement p = win::ShellPlacement(sizes);
  WinSetWindowPos(frame, HWND_TOP, static_cast<SHORT>(p.x), static_cast<SHORT>(p.y), static_cast<SHORT>(p.cx),
                  static_cast<SHORT>(p.cy), SWP_MOVE | SWP_SIZE);
}

}  // namespace

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG styleClient, HMODULE hmod, USHORT idResources,
                        PHWND phwndClient) {
  // Cleared first, so the early return below and a null client class both leave NULLHANDLE here.
  if (phwndClient != nullptr) *phwndClient = NULLHANDLE;
  const ULONG fcf = pflCreateFlags != nullptr ? *pflCreateFlags : 0;
  const HWND frame = WinCreateWindow(hwndParent, WC_FRAME, pszTitle != nullptr ? pszTitle : "",
                                     FrameStyle(flStyle, fcf), 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr,
                                     nullptr);
  FrameState* state = controls::FrameStateOf(frame);
  if (state == nullptr) return frame;
  state->createFlags = fcf;
  // Comes before PlaceByShell, which subtracts the host window's extents from the size it chooses.
  win::SetHostDecorations(frame, fcf);

  if (fcf & FCF_MENU) CreateMenu(frame, hmod, idResources);
  if (fcf & FCF_VERTSCROLL) CreateScrollBar(frame, FID_VERTSCROLL, SBS_VERT);
  if (fcf & FCF_HORZSCROLL) CreateScrollBar(frame, FID_HORZSCROLL, SBS_HORZ);
  // Either spelling of the request counts; menu, accelerator table and icon all share idResources.
  if ((fcf & FCF_ACCELTABLE) || (flStyle & FS_ACCELTABLE)) LoadAccelerators(*state, hmod, idResources);
  if ((fcf & FCF_ICON) || (flStyle & FS_ICON)) win::SetFrameIcon(frame, hmod, idResources);

  // The client goes in at HWND_BOTTOM, beneath the frame controls made above.
  if (pszClientClass != nullptr) {
    const HWND client = WinCreateWindow(frame, pszClientClass, "", styleClient | WS_VISIBLE, 0, 0, 0, 0, frame,
                                        HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    if (phwndClient != nullptr) *phwndClient = client;
  }
  // Needs the client to exist already, or it would miss this first sizing. Without the flag the
  // frame keeps its zero size.
  if (fcf & FCF_SHELLPOSITION) PlaceByShell(frame);
  // Tests the caller's flStyle because FrameStyle dropped the bit. The zeros are ignored, as
  // neither SWP_MOVE nor SWP_SIZE is given.
  if (flStyle & WS_VISIBLE) {
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
  }
  return frame;
}
