// The printout: the dump of the whole open file as it is when the printout
// starts (its size then, rounded up to whole lines), one line per 16 bytes,
// each line the screen's dump line followed by LF and CR, to the device in
// printerDevice.  Nothing else is written.
#pragma once

#include <cstdint>

#include "pm/types.h"

struct PrintResult {
  USHORT openError = 0;   // the device could not be opened (nothing written)
  USHORT writeError = 0;  // the first failed write, the close that failed, or
                          // ERROR_INTERRUPT when the user stopped it (Esc)
  USHORT readError = 0;   // the file could not be read at readOffset: the
  uint64_t readOffset = 0;  // whole lines before it are printed, no more
  bool Failed() const { return openError != 0 || writeError != 0 || readError != 0; }
};

// Does nothing when no file is open.  Shows the wait pointer while it
// writes; the view is left as it was.  A file that becomes shorter ends
// the printout at its new end (seen at the latest when the host is next
// kept alive, every 768 lines); a place that cannot be read ends it there.
PrintResult PrintDump();
