#include "shell/added_menus.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "pm/templates.h"
#include "pm/win.h"

void InsertPulldown(HWND frame, USHORT menuId, USHORT afterId, const char* text) {
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  const HWND pulldown = WinLoadMenu(bar, 0, menuId);
  if (bar == NULLHANDLE || pulldown == NULLHANDLE) return;
  const SHORT after =
      static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(afterId, FALSE), nullptr)) + 1);
  MENUITEM item{after, MIS_TEXT | MIS_SUBMENU, 0, menuId, pulldown, 0};
  WinSendMsg(bar, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text));
}

void AddAcceleratorEntries(HAB hab, HWND frame, USHORT tableId) {
  const HACCEL current = WinQueryAccelTable(hab, frame);
  const HACCEL added = WinLoadAccelTable(hab, 0, tableId);
  if (added == NULLHANDLE) return;
  std::vector<ACCEL> entries;
  for (HACCEL table : {current, added}) {
    if (table == NULLHANDLE) continue;
    const USHORT size = WinCopyAccelTable(table, nullptr, 0);
    std::vector<BYTE> bytes(size);
    auto* copy = reinterpret_cast<ACCELTABLE*>(bytes.data());
    WinCopyAccelTable(table, copy, size);
    entries.insert(entries.end(), copy->aaccel, copy->aaccel + copy->cAccel);
    WinDestroyAccelTable(table);
  }
  std::vector<BYTE> merged(offsetof(ACCELTABLE, aaccel) + entries.size() * sizeof(ACCEL));
  auto* table = reinterpret_cast<ACCELTABLE*>(merged.data());
  table->cAccel = static_cast<USHORT>(entries.size());
  table->codepage = TEMPLATE_CODEPAGE;
  std::copy(entries.begin(), entries.end(), table->aaccel);
  const HACCEL both = WinCreateAccelTable(hab, table);
  WinSetAccelTable(hab, both, frame);
  WinDestroyAccelTable(both);
}

void SetItemAttribute(HWND frame, USHORT id, USHORT attribute, bool on) {
  const HWND bar = WinWindowFromID(frame, FID_MENU);
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(attribute, on ? attribute : 0));
}
