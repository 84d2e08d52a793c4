// The desktop's clipboard and selection: the X11 back end's own CLIPBOARD
// and PRIMARY on X11, SDL's clipboard on Wayland, a recorded text on the
// headless display.
#include <string>

#include "platform/display/display.h"
#include "pm/host.h"
#include "pm/win.h"

namespace {

// The answer to the WM_RENDERSELECTION being sent, while it is.
struct Rendering {
  bool open = false;
  std::string text;
};

Rendering& CurrentRendering() {
  static Rendering rendering;
  return rendering;
}

// Asks the owner for its selection's text.
std::string RenderSelection(HWND hwnd) {
  Rendering& r = CurrentRendering();
  if (r.open || !WinIsWindow(NULLHANDLE, hwnd)) return {};  // no request inside another's answer
  r = {true, {}};
  WinSendMsg(hwnd, WM_RENDERSELECTION, nullptr, nullptr);
  r.open = false;
  return std::move(r.text);
}

}  // namespace

BOOL WinSetClipbrdText(HAB /*hab*/, PCSZ pszText) {
  display::Display* host = display::CurrentDisplay();
  if (host == nullptr || pszText == nullptr) return FALSE;
  host->SetClipboardText(pszText);
  return TRUE;
}

BOOL WinSetSelectionOwner(HAB /*hab*/, HWND hwnd) {
  display::Display* host = display::CurrentDisplay();
  if (host == nullptr) return FALSE;
  if (hwnd == NULLHANDLE) {
    host->SetPrimarySelection(nullptr);
    return TRUE;
  }
  if (!WinIsWindow(NULLHANDLE, hwnd)) return FALSE;
  host->SetPrimarySelection([hwnd] { return RenderSelection(hwnd); });
  return TRUE;
}

BOOL WinSetSelectionText(HAB /*hab*/, PCSZ pszText) {
  Rendering& r = CurrentRendering();
  if (!r.open || pszText == nullptr) return FALSE;
  r.text = pszText;
  return TRUE;
}
