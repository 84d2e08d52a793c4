/*
 * Reads and writes the comparison colour as one word of profile text, and falls back to the
 * record's default wherever the text or the position is unusable.
 */
#include "prefs/compare_prefs.h"

#include <charconv>

#include "prefs/color_table.h"
#include "prefs/profile_text.h"

ComparePrefs ParseComparePrefs(std::string_view text) {
  ComparePrefs prefs;
  constexpr std::string_view kWord = "difference=";
  if (!text.starts_with(kWord)) return prefs;
  text.remove_prefix(kWord.size());
  LONG position = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
  // The number must end at a blank or at the end of the text: "difference=7 x" gives 7, while
  // "difference=7x" and "difference=70" leave the default 6.
  if (error == std::errc{} && (end == text.data() + text.size() || *end == ' ') && position >= 0 && position < kColorCount) {
    prefs.difference = position;
  }
  return prefs;
}

std::string ComparePrefsText(const ComparePrefs& prefs) { return "difference=" + std::to_string(prefs.difference); }

ComparePrefs LoadComparePrefs(HAB hab) { return ParseComparePrefs(ReadProfileText(hab, kComparePrefsKey, 64)); }

BOOL SaveComparePrefs(HAB hab, const ComparePrefs& prefs) {
  return WriteProfileText(hab, kComparePrefsKey, ComparePrefsText(prefs));
}

COLOR DifferenceColorOf(const ComparePrefs& prefs) { return TableColor(prefs.difference, ComparePrefs{}.difference); }
