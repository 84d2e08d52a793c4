#include "prefs/compare_prefs.h"

#include <charconv>
#include <vector>

#include "pm/win.h"
#include "prefs/color_table.h"

ComparePrefs ParseComparePrefs(std::string_view text) {
  ComparePrefs prefs;
  constexpr std::string_view kWord = "difference=";
  if (!text.starts_with(kWord)) return prefs;
  text.remove_prefix(kWord.size());
  LONG position = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
  if (error == std::errc{} && (end == text.data() + text.size() || *end == ' ') && position >= 0 && position < kColorCount) {
    prefs.difference = position;
  }
  return prefs;
}

std::string ComparePrefsText(const ComparePrefs& prefs) { return "difference=" + std::to_string(prefs.difference); }

ComparePrefs LoadComparePrefs(HAB hab) {
  USHORT size = 0;
  if (WinQueryProfileSize(hab, kComparePrefsApp, kComparePrefsKey, &size) != 0 || size == 0 || size > 64) return {};
  std::vector<char> text(size);
  if (!WinQueryProfileData(hab, kComparePrefsApp, kComparePrefsKey, text.data(), &size)) return {};
  return ParseComparePrefs(std::string_view(text.data(), size));
}

BOOL SaveComparePrefs(HAB hab, const ComparePrefs& prefs) {
  const std::string text = ComparePrefsText(prefs);
  return WinWriteProfileData(hab, kComparePrefsApp, kComparePrefsKey, text.data(), static_cast<USHORT>(text.size()));
}

COLOR DifferenceColorOf(const ComparePrefs& prefs) { return TableColor(prefs.difference, ComparePrefs{}.difference); }
