/*
 * Moves short texts between the program's own profile section and strings, giving an empty string
 * whenever reading fails.
 */
#include "prefs/profile_text.h"

#include <vector>

#include "pm/win.h"

std::string ReadProfileText(HAB hab, const char* key, USHORT longest) {
  USHORT size = 0;
  // The size is asked for first, so an entry that is too long is turned down whole, not cut.
  if (WinQueryProfileSize(hab, kOwnProfileApp, key, &size) != 0 || size == 0 || size > longest) return {};
  std::vector<char> text(size);
  if (!WinQueryProfileData(hab, kOwnProfileApp, key, text.data(), &size)) return {};
  return std::string(text.data(), size);
}

BOOL WriteProfileText(HAB hab, const char* key, std::string_view text) {
  return WinWriteProfileData(hab, kOwnProfileApp, key, text.data(), static_cast<USHORT>(text.size()));
}
