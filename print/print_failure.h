// The message shown when a printout could not be made or was cut short.
#pragma once

#include <string>

#include "pm/win.h"
#include "print/print_dump.h"

// "Unable to print to <printer>: <reason>." with the device name after the
// printer's when the two differ.
std::string PrintFailureText(const char* printer, const char* device, const PrintResult& result);

// The message box (OK, no caption) owned by `owner`.
void ShowPrintFailure(HWND owner, const char* printer, const char* device, const PrintResult& result);
