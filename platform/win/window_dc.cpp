/*
 * Gives each window one device context, made on the first WinOpenWindowDC and remembered in the
 * window record, so later calls return the same handle. The context holds nothing but the window's
 * handle; DestroyTree closes it.
 */
#include "platform/win/window_dc.h"

#include "platform/common/handle_table.h"
#include "platform/win/window_system.h"

namespace win {

namespace {
struct DeviceContext {
  HWND window = NULLHANDLE;
};
common::HandleTable<DeviceContext>& Contexts() {
  static common::HandleTable<DeviceContext> table{common::HandleKind::Dc};
  return table;
}
}  // namespace

HWND WindowOfDc(HDC hdc) {
  DeviceContext* dc = Contexts().Find(hdc);
  // The window is looked up as well, so a context naming a dead window gives NULLHANDLE.
  return dc && FindWindow(dc->window) ? dc->window : NULLHANDLE;
}

void CloseWindowDc(HDC hdc) { Contexts().Remove(hdc); }

}  // namespace win

HDC WinOpenWindowDC(HWND hwnd) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return NULLHANDLE;
  if (w->dc == NULLHANDLE) {
    auto dc = std::make_unique<win::DeviceContext>();
    dc->window = hwnd;
    w->dc = win::Contexts().Add(std::move(dc));
  }
  return w->dc;
}
