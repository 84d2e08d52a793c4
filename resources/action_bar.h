// The action bar of the main window (RT_MENU 3) in the menu template layout
// of pm/templates.h: "~File", "E~xit" and "~Help", with the File and Exit
// pull-downs.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> ActionBarTemplate();
