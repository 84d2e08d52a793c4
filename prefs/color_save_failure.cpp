/*
 * Tells the user in a message box that the colours were not saved, ending with the text
 * WinQueryProfileFailure supplies, or with none when it has nothing to report.
 */
#include <string>

#include "pm/host.h"
#include "pm/win.h"
#include "prefs/color_prefs.h"
#include "support/shell_handles.h"

void ShowColorSaveFailure(HWND owner) {
  char why[512];
  if (!WinQueryProfileFailure(shell.hab, why, sizeof why)) why[0] = '\0';
  const std::string text = std::string("The colours could not be saved to the profile ") + why + ".";
  WinMessageBox(HWND_DESKTOP, owner, text.c_str(), nullptr, 0, MB_OK | MB_WARNING);
}
