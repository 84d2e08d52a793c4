// The View pull-down's choices kept from one run to the next: whether the
// value inspector is shown and the byte order it reads in.  They live in a
// profile section of the program's own, application "Vexlor", key "View",
// as the text "inspector=shown order=little" (then " charset=utf-8" when a
// character set is chosen); the colour record stays as it is.  A missing or unreadable entry gives the defaults (shown,
// little-endian); words it does not know are passed over.
#pragma once

#include <string>
#include <string_view>

#include "pm/types.h"

struct ViewPrefs {
  bool inspectorShown = true;
  bool bigEndian = false;
  // The character column's set, as the word "charset=" gives it ("utf-8");
  // empty for the dump's own column.
  std::string charset;
};

inline constexpr char kViewPrefsKey[] = "View";

ViewPrefs ParseViewPrefs(std::string_view text);
std::string ViewPrefsText(const ViewPrefs& prefs);

ViewPrefs LoadViewPrefs(HAB hab);
BOOL SaveViewPrefs(HAB hab, const ViewPrefs& prefs);
