/*
 * Turns the byte class colouring into a line of profile text and back. Loading starts from a
 * default record and overwrites only what the text validly names, so an absent or damaged entry
 * still yields a usable record. Loading and saving both work on the global byteClassPrefs.
 */
#include "prefs/byte_class_prefs.h"

#include <cstdlib>

#include "prefs/color_table.h"
#include "prefs/profile_text.h"

ByteClassPrefs byteClassPrefs;

namespace {

constexpr char kKey[] = "ByteClasses";

// "13,9,11,7,15": a table position for each class; a missing or bad one
// keeps its default.
void ReadColors(std::string_view list, ByteClassPrefs& prefs) {
  for (size_t i = 0; i < prefs.colors.size() && !list.empty(); ++i) {
    const size_t comma = list.find(',');
    const std::string item(list.substr(0, comma));
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    // The whole item must be a number in range. "13,,99,7" sets the first and fourth colours to 13
    // and 7; the second, third and fifth keep 9, 11 and 15.
    if (!item.empty() && *end == '\0' && value >= 0 && value < kColorCount) prefs.colors[i] = value;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

ByteClassPrefs ParseByteClassPrefs(std::string_view text) {
  ByteClassPrefs prefs;
  ForEachWord(text, [&](std::string_view word) {
    if (word == "on=1") prefs.on = true;
    if (word == "on=0") prefs.on = false;
    if (word.starts_with("colors=")) ReadColors(word.substr(7), prefs);
  });
  return prefs;
}

std::string ByteClassPrefsText(const ByteClassPrefs& prefs) {
  std::string text = std::string("on=") + (prefs.on ? "1" : "0") + " colors=";
  for (size_t i = 0; i < prefs.colors.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(prefs.colors[i]);
  }
  return text;
}

void LoadByteClassPrefs(HAB hab) { byteClassPrefs = ParseByteClassPrefs(ReadProfileText(hab, kKey)); }

BOOL SaveByteClassPrefs(HAB hab) { return WriteProfileText(hab, kKey, ByteClassPrefsText(byteClassPrefs)); }
