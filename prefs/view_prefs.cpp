#include "prefs/view_prefs.h"

#include <vector>

#include "pm/win.h"

namespace {

// "name=value" words parted by blanks.
void ApplyWord(std::string_view word, ViewPrefs& prefs) {
  if (word == "inspector=shown") prefs.inspectorShown = true;
  if (word == "inspector=hidden") prefs.inspectorShown = false;
  if (word == "order=little") prefs.bigEndian = false;
  if (word == "order=big") prefs.bigEndian = true;
  constexpr std::string_view kCharset = "charset=";
  if (word.starts_with(kCharset)) prefs.charset = std::string(word.substr(kCharset.size()));
}

}  // namespace

ViewPrefs ParseViewPrefs(std::string_view text) {
  ViewPrefs prefs;
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    ApplyWord(text.substr(0, blank), prefs);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return prefs;
}

std::string ViewPrefsText(const ViewPrefs& prefs) {
  std::string text = std::string("inspector=") + (prefs.inspectorShown ? "shown" : "hidden") +
                     " order=" + (prefs.bigEndian ? "big" : "little");
  if (!prefs.charset.empty() && prefs.charset != "ascii") text += " charset=" + prefs.charset;
  return text;
}

ViewPrefs LoadViewPrefs(HAB hab) {
  USHORT size = 0;
  if (WinQueryProfileSize(hab, kViewPrefsApp, kViewPrefsKey, &size) != 0 || size == 0 || size > 256) return {};
  std::vector<char> text(size);
  if (!WinQueryProfileData(hab, kViewPrefsApp, kViewPrefsKey, text.data(), &size)) return {};
  return ParseViewPrefs(std::string_view(text.data(), size));
}

BOOL SaveViewPrefs(HAB hab, const ViewPrefs& prefs) {
  const std::string text = ViewPrefsText(prefs);
  return WinWriteProfileData(hab, kViewPrefsApp, kViewPrefsKey, text.data(), static_cast<USHORT>(text.size()));
}
