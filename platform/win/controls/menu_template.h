// An RT_MENU template (layout in pm/templates.h) as plain data: the items of
// one menu, each with its nested pull-down when it has MIS_SUBMENU.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/win.h"

namespace controls {

struct MenuItemTemplate {
  USHORT style = 0;      // MIS_*
  USHORT attribute = 0;  // MIA_*
  USHORT id = 0;
  std::string text;      // with "~" and "\t" as stored
  std::vector<MenuItemTemplate> submenu;
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;
};

// Nothing when the bytes do not hold a whole template.  An item has a text
// when its style has MIS_TEXT or names no other kind of item.
std::optional<MenuTemplate> ParseMenuTemplate(const BYTE* data, size_t size);

}  // namespace controls
