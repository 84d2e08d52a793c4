/*
 * Puts into words why a printer could not be used or a printout failed, and shows it in a warning
 * box. A lookup's result goes through LookupFailureText and a PrintResult through
 * PrintFailureText, which has Reason translate the error codes. Both text functions only build
 * strings; the Show functions pass these to WinMessageBox.
 */
#include "print/print_failure.h"

#include <cstring>
#include <string_view>

#include "engine/status_text.h"
#include "pm/dos.h"

namespace {

// As the platform reads a device name: "cups:QUEUE", or a name without
// "\", "/" or ":", is a queue of the print server; anything else a path.
bool IsPrintServerDevice(std::string_view device) {
  // The prefix needs its own test, since its colon would otherwise make the name a path:
  // "cups:office" and "laser" are queues, "/dev/lp0" is a path.
  return device.starts_with("cups:") || device.find_first_of("\\/:") == std::string_view::npos;
}

// Gives a clause without a full stop, which the caller adds. A code with no wording of its own is
// shown as its number.
std::string Reason(USHORT rc, std::string_view device) {
  switch (rc) {
    case ERROR_FILE_NOT_FOUND: return "no such printer, file or device";
    case ERROR_PATH_NOT_FOUND: return "no such directory";
    case ERROR_ACCESS_DENIED: return "access denied";
    case ERROR_WRITE_PROTECT: return "the device is write-protected";
    case ERROR_NOT_READY:
      return IsPrintServerDevice(device) ? "the printer is not ready (is the print server running?)"
                                         : "the device is not ready (nothing takes its output)";
    case ERROR_SEM_TIMEOUT: return "the print server did not answer";
    case ERROR_INTERRUPT: return "the printout was stopped";
    case ERROR_INVALID_NAME: return "its device is missing in the printer configuration";
    case ERROR_DISK_FULL: return "the device is full";
    case ERROR_BROKEN_PIPE: return "the connection to the printer was broken";
    case ERROR_OPEN_FAILED: return "the print job could not be started";
    case ERROR_WRITE_FAULT: return "the printer did not take the output";
    case ERROR_BUSY:
    case ERROR_DEVICE_IN_USE: return "the device is busy";
    case ERROR_FILENAME_EXCED_RANGE: return "the device name is too long";
    case ERROR_INVALID_DRIVE: return "no such drive";
    default: return "error " + std::to_string(rc);
  }
}

}  // namespace

// Meant for a result whose Failed() is true: with all codes zero the last branch would report
// "error 0".
std::string PrintFailureText(const char* printer, const char* device, const PrintResult& result) {
  std::string text = "Unable to print to ";
  text += printer;
  // Printer "Office" on device "cups:laser" reads "Office (cups:laser)"; equal names appear once.
  if (device[0] != '\0' && std::strcmp(printer, device) != 0) text += std::string(" (") + device + ")";
  if (result.openError != NO_ERROR) {
    text += ": " + Reason(result.openError, device) + ".";
  } else if (result.writeError == ERROR_INTERRUPT) {
    // PrintDump sets this code for a stop only when no write has failed, so an earlier write error
    // is not hidden by it.
    text += ": the printout was stopped; what was written stays.";
  } else if (result.readError != NO_ERROR && result.writeError == NO_ERROR) {
    // Chosen only when writing went well; if both failed, the write error is the one told.
    text += ": the printout is incomplete, " + UnreadableAt(result.readOffset) + ".";
  } else {
    text += ": the printout is incomplete, " + Reason(result.writeError, device) + ".";
  }
  return text;
}

std::string LookupFailureText(const char* printer, PrinterLookup lookup, bool anyPrinter) {
  constexpr const char* kHowToAdd =
      " Printers are the print server's queues (lpadmin adds one) and the printers written in the"
      " PM_SPOOLER_PRINTER section of the profile, as the manual page vexlor(1) describes.";
  const std::string quoted = std::string("\"") + printer + "\"";
  switch (lookup) {
    case PrinterLookup::kFound:
      return {};
    case PrinterLookup::kNotAPrinter:
      // Comes before the empty-name case, because asking for a choice from the list is no help
      // when there are no printers.
      if (!anyPrinter) {
        return std::string("No printer is set up: the print server has no queue or is not running, and the"
                           " profile names no printer.") + kHowToAdd;
      }
      if (printer[0] == '\0') return "Choose a printer from the list, or type its name.";
      return "No printer named " + quoted + " is set up." + kHowToAdd;
    case PrinterLookup::kDamagedRecord:
      return "The record of printer " + quoted +
             " in the profile is damaged: it needs three fields, each ended by \";\"." + kHowToAdd;
    case PrinterLookup::kDeviceTooLong:
      // 31 is kPrinterDeviceSize, 32, less the NUL; the text must follow a change of that size.
      return "The device name of printer " + quoted + " is longer than 31 characters.";
  }
  return {};
}

void ShowLookupFailure(HWND hwndDlg, const char* printer, PrinterLookup lookup, bool anyPrinter) {
  const std::string text = LookupFailureText(printer, lookup, anyPrinter);
  WinMessageBox(HWND_DESKTOP, hwndDlg, text.c_str(), nullptr, 0, MB_OK | MB_WARNING);
}

void ShowPrintFailure(HWND owner, const char* printer, const char* device, const PrintResult& result) {
  const std::string text = PrintFailureText(printer, device, result);
  WinMessageBox(HWND_DESKTOP, owner, text.c_str(), nullptr, 0, MB_OK | MB_WARNING);
}
