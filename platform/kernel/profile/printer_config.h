// The printer configuration, read through the profile calls: application
// "PM_SPOOLER", key "PRINTER", is the default printer; application
// "PM_SPOOLER_PRINTER" has one key per printer, whose value is the
// printer's record, fields each ended by ";", the first the output device
// name that DosOpen opens for writing.
//
// The print server's destinations are printers of their own: each has the
// record "cups:<queue>;;;" (a raw job on its queue, whatever its name
// holds: a "%" or ";" in it is written %25 or %3B, so the record's fields
// stay whole), and the server's default
// destination is the default printer.  Entries written into the profile file
// by hand come first: a printer of the file replaces a destination of the
// same name, and a default printer in the file replaces the server's.
//
// Every value given out is a NUL-terminated string (a hand-written value
// without its NUL gets one), and the key list is the keys one after the
// other, each with its NUL, closed by an empty string; a key of the file
// that holds a NUL cannot be listed so and is left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/printers/printers.h"
#include "platform/kernel/profile/profile_store.h"

namespace vexlor::kernel {

inline constexpr std::string_view kSpoolerApp = "PM_SPOOLER";
inline constexpr std::string_view kDefaultPrinterKey = "PRINTER";
inline constexpr std::string_view kPrintersApp = "PM_SPOOLER_PRINTER";

bool IsPrinterApplication(std::string_view application);

// The value of (application, key) of the printer configuration; a null key
// gives the application's key list.  Nothing when there is no such entry.
std::optional<std::string> PrinterConfigValue(const ProfileStore& store, std::string_view application,
                                              const std::string* key, const PrintServerDestinations& server);

// The server's destinations, asked at most once every two seconds (and
// whenever CUPS_SERVER names another server), so the size query and the
// read that follows it see the same list.
const PrintServerDestinations& CurrentPrintServer();

}  // namespace vexlor::kernel
