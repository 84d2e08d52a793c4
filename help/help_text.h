// The help text held in HelpWindowState: read by help id from the type-400
// resources through DosGetResource and DosSizeSeg, dropped again when the
// next one is read or the help window closes.
#pragma once

#include "pm/types.h"

// Drops the held text and reads text helpId in its place.  FALSE, with no
// text held, when either call fails (no such text).
bool ReadHelpText(USHORT helpId);

// Gives the held text back; afterwards none is held.
void DropHelpText();

// The "Can't get resources" report: the error alarm, then a message box on
// the desktop with that text, no caption, OK.  Returns the box's result.
USHORT ReportMissingHelp(HWND owner);
