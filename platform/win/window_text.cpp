// Window texts.  A top-level window's text is its host window's title.
// Setting a text repaints the window and sends it WM_SETWINDOWPARAMS (with
// mp1 NULL: the text is stored already; WinQueryWindowText reads it), so a
// control shows its new text.
#include <cstring>

#include "platform/win/accessible_windows.h"
#include "platform/win/host_windows.h"
#include "platform/win/painting.h"
#include "platform/win/window_system.h"

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  w->text = pszText ? pszText : "";
  win::AccessibleChanged(hwnd);
  if (w->TopLevel() && w->host) w->host->SetTitle(win::HostTitle(*w));
  win::InvalidateWhole(*w, false);
  WinSendMsg(hwnd, WM_SETWINDOWPARAMS, nullptr, nullptr);
  return TRUE;
}

SHORT WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PSZ pszBuffer) {
  win::Window* w = win::FindWindow(hwnd);
  if (!pszBuffer || cchBufferMax <= 0) return 0;
  pszBuffer[0] = '\0';
  if (!w) return 0;
  size_t n = std::min(w->text.size(), static_cast<size_t>(cchBufferMax - 1));
  std::memcpy(pszBuffer, w->text.data(), n);
  pszBuffer[n] = '\0';
  return static_cast<SHORT>(n);
}

SHORT WinQueryWindowTextLength(HWND hwnd) {
  win::Window* w = win::FindWindow(hwnd);
  return w ? static_cast<SHORT>(std::min<size_t>(w->text.size(), 0x7FFF)) : 0;
}
