// The additions keep their choices as short texts of blank-separated words
// ("inspector=shown order=little") in the profile section of the program's
// own, "Vexlor"; the specified records keep theirs as they are.
#pragma once

#include <string>
#include <string_view>

#include "pm/types.h"

inline constexpr char kOwnProfileApp[] = "Vexlor";

// The text of `key`; empty when there is none, it cannot be read or it is
// longer than `longest` bytes.
std::string ReadProfileText(HAB hab, const char* key, USHORT longest = 256);
BOOL WriteProfileText(HAB hab, const char* key, std::string_view text);

// Calls word(w) for each blank-separated word of text.
template <class Word>
void ForEachWord(std::string_view text, Word word) {
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    word(text.substr(0, blank));
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
}
