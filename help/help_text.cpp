/*
 * Loads one help text resource at a time into helpState; selector, pointer and size are set
 * together after both calls succeed, and cleared together.
 */
#include "help/help_text.h"

#include "help/help_window_state.h"
#include "resources/iddef.h"

void DropHelpText() {
  if (helpState.helpTextSegment != 0) DosFreeSeg(helpState.helpTextSegment);
  helpState.helpTextSegment = 0;
  helpState.helpText = nullptr;
  helpState.helpTextSize = 0;
}

bool ReadHelpText(USHORT helpId) {
  DropHelpText();
  SEL selector = 0;
  if (DosGetResource(0, RT_HELPTEXT, helpId, &selector) != 0) return false;
  ULONG size = 0;
  if (DosSizeSeg(selector, &size) != 0) {
    // helpState does not hold this selector yet, so DropHelpText could not free it later.
    DosFreeSeg(selector);
    return false;
  }
  helpState.helpTextSegment = selector;
  helpState.helpText = static_cast<const BYTE*>(MAKEP(selector, 0));
  helpState.helpTextSize = size;
  return true;
}

USHORT ReportMissingHelp(HWND owner) {
  WinAlarm(HWND_DESKTOP, WA_ERROR);
  return WinMessageBox(HWND_DESKTOP, owner, "Can't get resources", nullptr, 0, MB_OK);
}
