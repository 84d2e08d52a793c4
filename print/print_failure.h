// The messages shown when the Print dialog's printer cannot be used, and
// when a printout could not be made or was cut short.
#pragma once

#include <string>

#include "pm/win.h"
#include "print/lookup_printer.h"
#include "print/print_dump.h"

// Why OK did not print: the typed name is no printer (or no printer is set
// up at all: `anyPrinter` false), or its record is unusable; with what to
// do about it.
std::string LookupFailureText(const char* printer, PrinterLookup lookup, bool anyPrinter);

// The message box (OK, no caption) owned by the dialog, which stays open.
void ShowLookupFailure(HWND hwndDlg, const char* printer, PrinterLookup lookup, bool anyPrinter);

// "Unable to print to <printer>: <reason>." with the device name after the
// printer's when the two differ.
std::string PrintFailureText(const char* printer, const char* device, const PrintResult& result);

// The message box (OK, no caption) owned by `owner`.
void ShowPrintFailure(HWND owner, const char* printer, const char* device, const PrintResult& result);
