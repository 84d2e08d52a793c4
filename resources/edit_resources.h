// The resources of the Edit pull-down: its menu template (RT_MENU 1800),
// its keys (RT_ACCELTABLE 1800), the Go to Offset (1810) and Find (1820)
// dialog templates.  Their help texts are in help_texts.cpp.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> EditMenuTemplate();
std::span<const BYTE> EditAcceleratorTable();
// RT_ACCELTABLE 2160, the bookmarks' keys.
std::span<const BYTE> BookmarkAcceleratorTable();
std::span<const BYTE> GoToTemplate();
std::span<const BYTE> FindTemplate();
// Dialog 2180, the Bookmarks list.
std::span<const BYTE> BookmarksTemplate();
