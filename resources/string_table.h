// The string table: bundle 1025 (RT_STRING) with the strings 16384 to 16399
// in the string-bundle layout of pm/templates.h.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> StringBundle();

// The text of string id in the bundle (for the program's own checks); an
// empty text for ids outside it.
const char* BundleString(USHORT id);
