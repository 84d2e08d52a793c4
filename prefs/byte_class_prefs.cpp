#include "prefs/byte_class_prefs.h"

#include <cstdlib>
#include <vector>

#include "pm/win.h"
#include "prefs/color_table.h"

ByteClassPrefs byteClassPrefs;

namespace {

constexpr char kApp[] = "Vexlor";
constexpr char kKey[] = "ByteClasses";

// "13,9,11,7,15": a table position for each class; a missing or bad one
// keeps its default.
void ReadColors(std::string_view list, ByteClassPrefs& prefs) {
  for (size_t i = 0; i < prefs.colors.size() && !list.empty(); ++i) {
    const size_t comma = list.find(',');
    const std::string item(list.substr(0, comma));
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (!item.empty() && *end == '\0' && value >= 0 && value < kColorCount) prefs.colors[i] = value;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

ByteClassPrefs ParseByteClassPrefs(std::string_view text) {
  ByteClassPrefs prefs;
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    if (word == "on=1") prefs.on = true;
    if (word == "on=0") prefs.on = false;
    if (word.starts_with("colors=")) ReadColors(word.substr(7), prefs);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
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

void LoadByteClassPrefs(HAB hab) {
  byteClassPrefs = ByteClassPrefs{};
  USHORT size = 0;
  if (WinQueryProfileSize(hab, kApp, kKey, &size) != 0 || size == 0 || size > 256) return;
  std::vector<char> text(size);
  if (!WinQueryProfileData(hab, kApp, kKey, text.data(), &size)) return;
  byteClassPrefs = ParseByteClassPrefs(std::string_view(text.data(), size));
}

BOOL SaveByteClassPrefs(HAB hab) {
  const std::string text = ByteClassPrefsText(byteClassPrefs);
  return WinWriteProfileData(hab, kApp, kKey, text.data(), static_cast<USHORT>(text.size()));
}
