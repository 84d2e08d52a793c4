// The switch list (task list): entries kept for the run; the headless test
// driver reads them back.
#include <cstring>

#include "platform/win/switch_list.h"
#include "platform/win/window_system.h"

namespace win {
std::vector<SWCNTRL> SwitchEntries() {
  std::vector<SWCNTRL> out;
  for (LHANDLE h : System().switchEntries.Handles()) out.push_back(System().switchEntries.Find(h)->data);
  return out;
}
}  // namespace win

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl) {
  if (!pswctl || !win::Initialized()) return NULLHANDLE;
  auto entry = std::make_unique<win::SwitchEntry>();
  entry->data = *pswctl;
  entry->data.szSwtitle[MAXNAMEL] = '\0';
  return win::System().switchEntries.Add(std::move(entry));
}

USHORT WinRemoveSwitchEntry(HSWITCH hsw) {
  return win::System().switchEntries.Remove(hsw) ? 0 : 1;
}

USHORT WinQuerySwitchEntry(HSWITCH hsw, PSWCNTRL pswctl) {
  win::SwitchEntry* e = win::System().switchEntries.Find(hsw);
  if (!e || !pswctl) return 1;
  *pswctl = e->data;
  return 0;
}
