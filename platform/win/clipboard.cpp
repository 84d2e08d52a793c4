// The desktop's clipboard: SDL's on the real desktop (the CLIPBOARD
// selection on X11), a recorded text on the headless display.
#include "platform/display/display.h"
#include "pm/host.h"
#include "pm/win.h"

BOOL WinSetClipbrdText(HAB /*hab*/, PCSZ pszText) {
  display::Display* host = display::CurrentDisplay();
  if (host == nullptr || pszText == nullptr) return FALSE;
  host->SetClipboardText(pszText);
  return TRUE;
}
