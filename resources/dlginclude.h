// The dialog-include resource (RT_DLGINCLUDE 1): the name of the dialog
// editor's include file, IDDEF, as a NUL-terminated text.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> DlgIncludeName();
