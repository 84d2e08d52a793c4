// The output device name of the printer chosen last: 31 characters and a
// NUL.  Empty until the first successful lookup; the printout opens it.
#pragma once

inline constexpr int kPrinterDeviceSize = 32;

extern char printerDevice[kPrinterDeviceSize];
