/*
 * Turns typed text or hex digits into a SearchPattern and compares such a pattern with bytes in
 * memory. Both parsers hand back a ParsedPattern: a refusal carries a message and an empty
 * pattern, a success fills bytes and any to the same length. MatchesAt then passes over the
 * positions marked in any and folds both sides when foldCase is set.
 */
#include "engine/search_pattern.h"

#include <algorithm>

namespace {

uint8_t Fold(uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + 32) : c; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

ParsedPattern Refused(std::string message) { return {{}, std::move(message)}; }

}  // namespace

bool SearchPattern::Plain() const {
  if (std::find(any.begin(), any.end(), true) != any.end()) return false;
  if (!foldCase) return true;
  // Folding changes nothing in a pattern without letters, so "12-34" is plain even when case is
  // ignored.
  return std::none_of(bytes.begin(), bytes.end(), [](uint8_t c) { return Fold(c) >= 'a' && Fold(c) <= 'z'; });
}

bool SearchPattern::MatchesAt(const uint8_t* p) const {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i < any.size() && any[i]) continue;
    if (foldCase ? Fold(p[i]) != Fold(bytes[i]) : p[i] != bytes[i]) return false;
  }
  return true;
}

ParsedPattern ParseTextPattern(std::string_view text, bool matchCase) {
  if (text.empty()) return Refused("Type the text to find.");
  if (text.size() > kMaxPatternBytes) return Refused("The text is longer than 256 bytes.");
  ParsedPattern out;
  out.pattern.bytes.assign(text.begin(), text.end());
  out.pattern.any.assign(text.size(), false);
  out.pattern.foldCase = !matchCase;
  return out;
}

ParsedPattern ParseHexPattern(std::string_view text) {
  ParsedPattern out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    const std::string_view pair = text.substr(i, 2);
    const std::string where = " at character " + std::to_string(i + 1) + ".";
    // A pair may not straddle a blank: "4 D5" is refused at character 1, as is a lone digit at the
    // end.
    if (pair.size() < 2 || pair[1] == ' ' || pair[1] == '\t') {
      return Refused("A hex byte needs two digits: \"" + std::string(pair.substr(0, 1)) + "\"" + where);
    }
    if (pair == "??") {
      // The 0 just holds the place, so that bytes and any keep the same indices; MatchesAt does
      // not compare it.
      out.pattern.bytes.push_back(0);
      out.pattern.any.push_back(true);
    } else {
      const int high = HexDigit(pair[0]);
      const int low = HexDigit(pair[1]);
      if (high < 0 || low < 0) return Refused("\"" + std::string(pair) + "\" is not a hex byte" + where);
      out.pattern.bytes.push_back(static_cast<uint8_t>(high * 16 + low));
      out.pattern.any.push_back(false);
    }
    i += 2;
  }
  if (out.pattern.bytes.empty()) return Refused("Type the hex bytes to find, for example 4D 5A ?? 00.");
  if (out.pattern.bytes.size() > kMaxPatternBytes) return Refused("The pattern is longer than 256 bytes.");
  if (std::all_of(out.pattern.any.begin(), out.pattern.any.end(), [](bool a) { return a; })) {
    return Refused("The pattern needs at least one byte that is not \"??\".");
  }
  return out;
}
