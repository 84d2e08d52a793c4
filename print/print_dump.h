// The printout: the dump of the whole open file, one line per 16 bytes,
// each line the screen's dump line followed by LF and CR, to the device in
// printerDevice.  Nothing else is written.
#pragma once

#include "pm/types.h"

struct PrintResult {
  USHORT openError = 0;   // the device could not be opened (nothing written)
  USHORT writeError = 0;  // the first failed write, or the close that failed
  bool Failed() const { return openError != 0 || writeError != 0; }
};

// Does nothing when no file is open.  Shows the wait pointer while it
// writes; the view is left as it was.
PrintResult PrintDump();
