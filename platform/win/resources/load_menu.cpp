// WinLoadMenu: a pull-down from an RT_MENU template of the program's
// resources.
#include "platform/win/controls/menu.h"
#include "platform/win/resources/resources.h"

HWND WinLoadMenu(HWND hwndOwner, HMODULE hmod, USHORT idMenu) {
  const auto bytes = win::LoadResourceBytes(hmod, RT_MENU, idMenu);
  if (!bytes) return NULLHANDLE;
  const auto parsed = win::ParseMenuTemplate(bytes->data(), bytes->size());
  if (!parsed) return NULLHANDLE;
  return controls::CreatePulldownMenu(hwndOwner, idMenu, *parsed);
}
