// The printer configuration as the profile gives it: the default printer
// ("PM_SPOOLER" / "PRINTER"), the printer names (the keys of
// "PM_SPOOLER_PRINTER") and each printer's record (its value there).
#pragma once

#include "pm/types.h"

inline constexpr const char* kSpoolerApp = "PM_SPOOLER";
inline constexpr const char* kDefaultPrinterKey = "PRINTER";
inline constexpr const char* kPrintersApp = "PM_SPOOLER_PRINTER";

// Reads the value of (app, key) into a new block (MemAlloc), or returns
// nullptr when the profile has no such entry.  A NUL is kept behind the
// value's bytes, so a value that lacks its own terminator still reads as a
// string that ends inside the block.  A null key reads the key list.
// A value longer than the largest block that always fits
// (kLargestFittingBlock less the NUL) is read as far as it fits.  `length`,
// when given, receives the number of bytes read (the guard NUL is behind
// them).
char* ReadProfileText(const char* app, const char* key, USHORT* length = nullptr);
void FreeProfileText(char* text);
