// The colouring of the dump by byte class (NUL, ASCII whitespace,
// printable ASCII, other ASCII controls, bytes past ASCII, in that order):
// whether it is on (off by default) and a colour for each class, kept as
// positions in the table of 16 colours.  Kept in the profile section
// "Vexlor", key "ByteClasses", as the text "on=0 colors=13,9,11,7,15"; the
// four colours of the specified record stay as they are.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pm/types.h"

struct ByteClassPrefs {
  bool on = false;
  // Dark Grey, Dark Green, Dark Cyan, Dark Pink, Brown.
  std::array<LONG, 5> colors{13, 9, 11, 7, 15};
};

extern ByteClassPrefs byteClassPrefs;

ByteClassPrefs ParseByteClassPrefs(std::string_view text);
std::string ByteClassPrefsText(const ByteClassPrefs& prefs);

void LoadByteClassPrefs(HAB hab);
BOOL SaveByteClassPrefs(HAB hab);
